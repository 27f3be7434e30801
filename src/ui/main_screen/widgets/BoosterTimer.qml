import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A running booster: its icon and its time left. It is there only while the booster runs.
ButtonTimer {
    id: timer

    property alias button: button
    property alias icon: picture.name

    width: 150
    height: 108
    visible: false
    timerRoot: timer
    timerText: tag.label

    Button {
        id: button
        anchors.fill: parent
        scale: down ? 0.92 : 1

        Icon { id: picture; x: 29; y: -6; size: 92 }
        Tag { id: tag; x: 6; y: 74; width: 138; maxWidth: 138; size: 23 }
        ClickSound {}
    }
}
