import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What the round buttons share: a disc that sinks under the finger, and the click.
Disc {
    id: face

    required property Button button

    anchors.centerIn: parent
    anchors.verticalCenterOffset: button.down ? 5 : 0
    size: button.width
    scale: button.down ? 0.93 : 1
    image.grey: !button.interactable

    ClickSound { button: face.button }
}
