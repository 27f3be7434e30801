import QtQuick
import Tarvelon.Ui

HeavenlyPrayerPopup {
    Panel { title.text: "HeavenlyPrayerPopup" }
}
