import QtQuick
import Tarvelon.Ui

AngelGuardianPopup {
    Panel { title.text: "AngelGuardianPopup" }
}
