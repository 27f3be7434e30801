import QtQuick
import Tarvelon.View
import Tarvelon.Ui

HolinessUIController {
    property alias button: badge

    width: 160
    height: 200
    holinessRoot: badge
    holinessButton: badge
    holinessFill: ring
    holinessLevel: level
    activeCounter: waiting
    levelUpSoundId: "holiness_level_up"
    animator: Beckon { target: waiting }

    Button {
        id: badge
        anchors.fill: parent
        scale: down ? 0.94 : 1

        Art { x: 8; y: 96; source: "art/kit/wing.svg" }
        Art { x: 152; y: 96; source: "art/kit/wing.svg"; mirrored: true }
        Disc { x: -6; y: -6; size: 172; hue: Theme.violet }
        RingBar { id: ring; x: 7; y: 7; width: 146; color: Theme.teal.light }
        Icon { x: 51; y: 26; size: 58; name: "mote" }
        OutlinedText { id: level; x: 36; y: 74; width: 88; height: 56; size: 50; outlineColor: Theme.night.edge }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 144; maxWidth: 200; key: "holiness" }
        CountBubble { id: waiting; y: -6 }
        ClickSound {}
    }
}
