import QtQuick
import Tarvelon.Ui

CardsPopup {
    Panel { title.text: "CardsPopup" }
}
