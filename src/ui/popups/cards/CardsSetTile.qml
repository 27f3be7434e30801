import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardsSetUIView {
    width: 434
    height: 510
    scale: tap.down ? 0.96 : 1
    unlockedRoot: bar
    lockedRoot: requirement
    button: tap
    icon: emblem
    name: title
    progressFill: bar
    progressText: bar.label
    completed: done
    counterRoot: news
    counterValue: news.label
    rewardRoot: prize
    rewardValue: prize.label
    unlockRequirements: requirement

    RowPlate { anchors.fill: parent; locked: requirement.visible; golden: done.visible }
    Icon { id: emblem; x: 67; y: 20; size: 300 }
    Icon {
        anchors.centerIn: emblem
        size: 220
        name: "cards"
        grey: requirement.visible
        visible: emblem.source === ""
    }
    Tag { id: prize; anchors.horizontalCenter: parent.horizontalCenter; y: 282; size: 34; icon: "coin" }
    HeadingText { id: title; x: 20; y: 344; width: 394; height: 60; size: 42 }
    Bar {
        id: bar

        x: 36
        y: 420
        width: 362
        height: 54
        hue: done.visible ? Theme.teal : Theme.green

        OutlinedText { id: done; anchors.centerIn: parent; width: parent.width - 40; size: 34; key: "completed" }
    }
    BodyText { id: requirement; x: 20; y: 404; width: 394; height: 86; size: 28; lineHeight: 1.2 }
    Button { id: tap; anchors.fill: parent; ClickSound {} }
    CountBubble { id: news; x: parent.width - width - 14; y: 14 }
}
