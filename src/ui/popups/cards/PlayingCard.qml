import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CardItemUIView {
    id: card

    property real size: 240
    property bool marksNew
    readonly property RarityLook grade: RarityLook { index: card.rarity }
    // From 0, face down, to 1, face up.
    readonly property real turn: count > 0 ? Math.max(0, Math.min(1, (flight - 0.66) / 0.32)) : 0
    readonly property bool faceUp: turn > 0.5
    readonly property real lettering: Math.max(Theme.smallSize, size * 0.085)

    width: size
    height: size * 1.4
    rotation: (1 - flight) * 50
    image: face
    back: reverse
    cardName: title.label

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(card.turn * Math.PI)) }

        // Seen only while the drawings are not downloaded.
        Plate {
            anchors.fill: parent
            radius: card.size * 0.09
            topColor: card.grade.hue.light
            color: card.grade.hue.base
            outline: 5
            visible: face.source === ""
            Icon { anchors.centerIn: parent; size: card.size * 0.6; name: "cards" }
        }
        Sprite { id: reverse; anchors.fill: parent; visible: !card.faceUp }
        Sprite { id: face; anchors.fill: parent; visible: card.faceUp }
        Tag {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height * 0.6
            size: card.lettering
            maxWidth: card.size + 40
            color: card.faceUp ? Theme.night.base : Theme.grey.shade
            visible: card.faceUp || card.flight === 1
        }
        Tag {
            x: parent.width - width * 0.8
            y: -height * 0.2
            size: card.lettering * 1.15
            color: Theme.blue.shade
            text: "×" + card.count
            visible: card.faceUp && card.count > 1
        }
        Tag {
            x: -height * 0.3
            y: -height * 0.1
            rotation: -10
            size: card.lettering * 1.15
            color: Theme.red.base
            key: "new"
            visible: card.faceUp && card.marksNew && card.count < 2
        }
    }
}
