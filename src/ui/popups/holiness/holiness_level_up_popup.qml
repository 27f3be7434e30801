import QtQuick
import Tarvelon.Ui

HolinessLevelUpPopup {
    Panel { title.text: "HolinessLevelUpPopup" }
}
