import QtQuick
import Tarvelon.Ui

WatchADForGoldPopup {
    Panel { title.text: "WatchADForGoldPopup" }
}
