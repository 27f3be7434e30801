import QtQuick
import Tarvelon.Ui

OpenCardsChestPopup {
    Panel { title.text: "OpenCardsChestPopup" }
}
