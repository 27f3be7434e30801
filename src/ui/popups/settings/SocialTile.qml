import QtQuick
import Tarvelon.View
import Tarvelon.Ui

SocialLink {
    property alias image: button.image
    property alias hue: button.hue
    property alias key: name.key

    width: 190
    height: 216
    socialBtn: button
    rewardRoot: reward
    rewardValue: reward.label

    DiscButton { id: button; anchors.horizontalCenter: parent.horizontalCenter; size: 144 }
    Tag { id: reward; anchors.horizontalCenter: parent.horizontalCenter; y: 118; icon: "coin" }
    Label { id: name; y: 170; width: parent.width; height: 40; size: Theme.smallSize; color: Theme.ink }
}
