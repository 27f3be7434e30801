import QtQuick
import Tarvelon.Ui

WatchADForPopup {
    Panel { title.text: "WatchADForPopup" }
}
