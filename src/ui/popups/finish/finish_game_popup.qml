import QtQuick
import Tarvelon.Ui

FinishGamePopup {
    Panel { title.text: "FinishGamePopup" }
}
