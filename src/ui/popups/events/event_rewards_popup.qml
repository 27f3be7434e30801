import QtQuick
import Tarvelon.View
import Tarvelon.Ui

EventRewardsPopup {
    currentScore: score.label
    eventScoreIcon: score.image
    stageTemplate: EventStageRow { objectName: "rewardGoalsItems"; scoreIcon: score.image.source }
    stagesRoot: stages

    Panel {
        titleKey: "event_rewards_title"
        crest: "present"
        bodyWidth: 892

        Inset {
            width: parent.width
            height: 130

            HeadingText { x: 36; width: 480; height: parent.height; align: Qt.AlignLeft; key: "event_your_score" }
            Amount { id: score; x: parent.width - width - 36; anchors.verticalCenter: parent.verticalCenter; size: 70 }
        }
        Column { id: stages; spacing: 20 }
        BodyText { width: parent.width; size: Theme.labelSize; color: Theme.fadedInk; key: "event_rewards_hint" }
    }
}
