import QtQuick
import Tarvelon.Ui

FinishExtraWorldPopup {
    Panel { title.text: "FinishExtraWorldPopup" }
}
