import QtQuick
import Tarvelon.Ui

FinishEventPopup {
    Panel { title.text: "FinishEventPopup" }
}
