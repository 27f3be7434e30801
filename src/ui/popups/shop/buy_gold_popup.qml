import QtQuick
import Tarvelon.Ui

BuyGoldPopup {
    Panel { title.text: "BuyGoldPopup" }
}
