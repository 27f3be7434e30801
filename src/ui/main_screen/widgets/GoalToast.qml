import QtQuick
import Tarvelon.Ui

GoalReachedNotificationUIController {
    width: 780
    height: 120
    visible: false
    icon: picture
    description: words

    RowPlate { anchors.fill: parent; golden: true; outlineColor: Theme.ink }
    Icon { id: picture; x: 14; y: 8; size: 104 }
    BodyText { id: words; x: 130; y: 8; width: 540; height: 104; size: 32; lineHeight: 1.2; align: Qt.AlignLeft }
    Icon { x: 680; y: 18; size: 84; name: "check" }
}
