import QtQuick
import Tarvelon.Ui

EventRewardsPopup {
    Panel { title.text: "EventRewardsPopup" }
}
