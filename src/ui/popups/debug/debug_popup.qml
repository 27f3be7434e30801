import QtQuick
import Tarvelon.Ui

DebugPopup {
    Panel { title.text: "DebugPopup" }
}
