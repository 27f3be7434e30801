import QtQuick
import Tarvelon.Ui

GoalsPopup {
    Panel { title.text: "GoalsPopup" }
}
