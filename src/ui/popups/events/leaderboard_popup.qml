import QtQuick
import Tarvelon.Ui

LeaderboardPopup {
    Panel { title.text: "LeaderboardPopup" }
}
