import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What the rectangular buttons share: the plate, an optional caption over an icon and a text, and the click.
Item {
    id: face

    required property Button button
    property Ramp hue: Theme.green
    property alias key: amount.key
    property alias icon: amount.icon
    property alias captionKey: caption.key
    property alias caption: caption
    property alias text: amount.text
    property alias label: amount.label
    property alias image: amount.image
    readonly property Ramp shownHue: button.interactable ? hue : Theme.grey

    anchors.fill: parent

    ButtonPlate { hue: face.shownHue; down: face.button.down }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: face.button.down ? Theme.pressDepth - 7 : -7
        spacing: -4

        OutlinedText {
            id: caption
            width: face.width - 32
            size: 32
            outlineColor: face.shownHue.edge
            visible: text !== ""
        }
        Amount {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            maxWidth: face.width - 36
            label.outlineColor: face.shownHue.edge
            image.opacity: face.button.interactable ? 1 : 0.6
        }
    }
    ClickSound { button: face.button }
}
