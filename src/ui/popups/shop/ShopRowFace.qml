import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What the shop's rows share: the paper, the picture on its tile, the name and the description.
RowPlate {
    property alias tile: picture
    property alias name: heading
    property alias description: words

    anchors.fill: parent

    IconTile { id: picture; x: 18; anchors.verticalCenter: parent.verticalCenter }
    HeadingText { id: heading; x: 204; y: 16; width: 420; height: 54; align: Qt.AlignLeft }
    BodyText {
        id: words

        x: 204
        y: 70
        width: 420
        height: parent.height - 144
        size: 27
        lineHeight: 1.25
        align: Qt.AlignLeft
    }
}
