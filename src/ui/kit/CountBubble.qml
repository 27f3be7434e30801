import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The red mark at the top right of its parent: a count, or "!" for news.
Plate {
    property alias label: count
    property alias text: count.text
    // How far it stands out of its parent's corner, as a share of its size.
    property real reach: 0.28

    x: parent.width - width * (1 - reach)
    y: -height * reach
    width: Math.max(height, count.width + 30)
    height: 56
    color: Theme.white
    outline: 3.5

    Plate { anchors.fill: parent; anchors.margins: 5; topColor: Theme.red.light; color: Theme.red.base }
    Label { id: count; anchors.centerIn: parent; size: Theme.labelSize; text: "!" }
}
