import QtQuick
import Tarvelon.Ui

ShopPopup {
    Panel { title.text: "ShopPopup" }
}
