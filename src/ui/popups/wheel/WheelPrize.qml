import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A prize in the middle of its sector. Sectors count anticlockwise, so that a clockwise turn brings them up in order.
BoosterItemView {
    required property int sector
    readonly property real bearing: (0.5 - sector) * Math.PI / 4

    x: 226 * Math.sin(bearing)
    y: -226 * Math.cos(bearing)
    icon: picture
    counterRoot: count
    counterValue: count

    Icon { id: picture; anchors.centerIn: parent; size: 138 }
    OutlinedText { id: count; x: 10; y: 18; size: 44 }
}
