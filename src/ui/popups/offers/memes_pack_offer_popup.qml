import QtQuick
import Tarvelon.Ui

MemesPackOfferPopup {
    Panel { title.text: "MemesPackOfferPopup" }
}
