import QtQuick
import Tarvelon.Ui

RewardPopup {
    Panel { title.text: "RewardPopup" }
}
