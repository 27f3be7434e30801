import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The red mark at the top right of its parent: a count, or "!" for news.
Plate {
    property alias label: count
    property alias text: count.text

    x: parent.width - width * 0.72
    y: -height * 0.28
    width: Math.max(height, count.width + 30)
    height: 56
    color: Theme.white
    outline: 3.5

    Plate { anchors.fill: parent; anchors.margins: 5; topColor: Theme.red.light; color: Theme.red.base }
    Label { id: count; anchors.centerIn: parent; size: Theme.labelSize; text: "!" }
}
