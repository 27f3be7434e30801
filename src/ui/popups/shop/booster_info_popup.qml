import QtQuick
import Tarvelon.Ui

BoosterInfoPopup {
    Panel { title.text: "BoosterInfoPopup" }
}
