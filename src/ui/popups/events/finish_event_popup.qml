import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

FinishEventPopup {
    eventGraphics: picture.image
    medal: award
    placeValue: number
    placeText: place
    tapToCollect: collect
    tapToContinue: leave
    rewardsRoot: prize
    rewards: [first, second, third]

    Panel {
        titleKey: "event_finished_title"
        crest: "trophy"
        closable: false

        EventPicture {
            id: picture

            height: award.visible ? 460 : 560

            Item { anchors.fill: parent; anchors.margins: 10; clip: true; visible: award.visible; Rays {} }
            Icon {
                id: award
                anchors.centerIn: parent
                size: 400
                OutlinedText { id: number; anchors.centerIn: parent; anchors.verticalCenterOffset: -30; size: 130 }
            }
        }
        HeadingText { id: place; width: parent.width; height: 80; face: Label.Body; size: 48 }
        Inset {
            id: prize

            width: parent.width
            height: 250

            Row {
                anchors.centerIn: parent
                spacing: 40
                RewardItemView { id: first; size: 200 }
                RewardItemView { id: second; size: 200 }
                RewardItemView { id: third; size: 200 }
            }
        }
        BodyText { width: parent.width; key: "event_no_prize"; visible: leave.visible }
        PushButton { id: collect; objectName: "close"; width: 420; hue: Theme.gold; key: "claim"; ClosesPopup {} }
        PushButton { id: leave; objectName: "close"; width: 420; hue: Theme.violet; key: "continue"; ClosesPopup {} }
    }
}
