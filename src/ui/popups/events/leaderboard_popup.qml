import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LeaderboardPopup {
    recordsRoot: records
    recordPrototype: LeaderboardRow { objectName: "recordViews"; scoreIcon.source: own.scoreIcon.source }
    scroll: list
    playerRecord: own
    eventScoreIcon: own.scoreIcon

    Panel {
        id: panel

        titleKey: "leaderboard_title"
        crest: "leaderboard"
        tall: true
        spacing: 12

        ScrollView {
            id: list

            width: parent.width + 2 * padding
            height: panel.roomLeft(this) - own.height - rule.height - 2 * panel.spacing
            padding: 10

            Column { id: records; x: 10; spacing: 18 }
        }
        Divider { id: rule }
        LeaderboardRow { id: own }
    }
}
