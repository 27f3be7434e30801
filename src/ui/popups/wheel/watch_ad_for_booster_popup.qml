import QtQuick
import Tarvelon.Ui

WatchADForBoosterPopup {
    Panel { title.text: "WatchADForBoosterPopup" }
}
