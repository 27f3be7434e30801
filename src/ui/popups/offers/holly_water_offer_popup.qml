import QtQuick
import Tarvelon.Ui

HollyWaterOfferPopup {
    Panel { title.text: "HollyWaterOfferPopup" }
}
