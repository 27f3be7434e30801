import QtQuick
import Tarvelon.Ui

ShieldsPopup {
    Panel { title.text: "ShieldsPopup" }
}
