import QtQuick
import Tarvelon.Ui

EventScoreGoalsBlock {
    id: block

    property alias leaderboardButton: leaderboard
    property alias rewardsButton: rewards
    property alias scoreIcon: item

    width: 500
    height: 310
    visible: false
    eventProgressFill: bar
    eventItemIcon: item
    currentScore: score
    rewardsCounter: waiting
    eventTimer: timer
    collectAnimator: Beckon { target: item; trigger: "Animate" }
    eventScoreTargets: [first, second, third, fourth, fifth]

    component Milestone: MainScreenEventGoalScore {
        required property int number

        x: bar.x + bar.width * number / 5
        y: bar.y + bar.height / 2
        value: goal
        checkmark: check

        Plate { anchors.centerIn: parent; width: 26; height: 26; topColor: Theme.gold.light; color: Theme.gold.base; outline: 4 }
        OutlinedText { id: goal; x: -44; y: 22; width: 88; size: Theme.smallSize }
        Icon { id: check; x: -26; y: 12; size: 52; name: "check" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Icon { id: item; size: 76 }
        OutlinedText { id: score; anchors.verticalCenter: parent.verticalCenter; size: 50 }
    }
    Bar { id: bar; x: 10; y: 80; width: 460; hue: Theme.rose }
    Milestone { id: first; number: 1 }
    Milestone { id: second; number: 2 }
    Milestone { id: third; number: 3 }
    Milestone { id: fourth; number: 4 }
    Milestone { id: fifth; number: 5 }
    DiscButton { id: leaderboard; x: 16; y: 192; size: 108; hue: Theme.violet; icon: "trophy" }
    Countdown { id: timer; anchors.horizontalCenter: parent.horizontalCenter; y: 224; icon: "clock" }
    DiscButton { id: rewards; x: 376; y: 192; size: 108; hue: Theme.rose; icon: "chest"; CountBubble { id: waiting } }
}
