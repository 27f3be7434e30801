import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CampaignBlockUIController {
    id: block
    campaignUIButton: hero
    campaignName: name
    campaignPercent: percent
    campaignDesc: story
    unlockedRoot: chapters
    lockedRoot: locked
    lockedBanner: banner.image
    lockedText: note.label
    buyCampaignButton: buy
    buyCampaignPrice: buy.label
    width: 892
    height: 196 + (locked.visible ? locked.height : chapters.height)

    RowPlate {
        anchors.fill: parent
        locked: locked.visible
        outline: block.isActive ? 7 : 4
        outlineColor: block.isActive ? Theme.gold.shade : Theme.wood.light
    }
    CampaignTab { id: hero; x: 24; y: 14; enabled: false }
    HeadingText { id: name; x: 196; y: 26; width: 660; height: 70; size: 54; face: Label.Title; align: Qt.AlignLeft }
    Label { id: percent; x: 196; y: 100; width: 660; align: Qt.AlignLeft; color: Theme.fadedInk }
    ChapterList { id: chapters; x: 16; y: 176; inList: true }
    Item {
        id: locked
        y: 176
        width: parent.width
        height: buy.visible ? 560 : 416

        FramedPicture { id: banner; x: 30; width: 360 }
        BodyText { id: story; x: 416; width: 446; height: banner.height; size: 30; align: Qt.AlignLeft }
        LockedNote { id: note; x: 30; y: 296; width: 832 }
        PushButton {
            id: buy
            anchors.horizontalCenter: parent.horizontalCenter
            y: 428
            captionKey: "world_open_now"
            icon: block.isPricedInGold ? "coin" : "mote"
        }
    }
}
