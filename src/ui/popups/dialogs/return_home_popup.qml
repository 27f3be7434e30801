import QtQuick
import Tarvelon.Ui

ReturnHomePopup {
    Panel { title.text: "ReturnHomePopup" }
}
