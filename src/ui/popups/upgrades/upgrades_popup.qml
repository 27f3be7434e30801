import QtQuick
import Tarvelon.Ui

UpgradesPopup {
    Panel { title.text: "UpgradesPopup" }
}
