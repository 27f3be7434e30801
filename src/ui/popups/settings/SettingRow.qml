import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A named line of the settings. Its children go into the place for a button at its right.
RowPlate {
    default property alias controls: slot.data
    property alias icon: picture.name
    property alias key: name.key

    width: parent.width
    height: 132
    data: [
        Icon { id: picture; x: 24; y: 18 },
        HeadingText { id: name; x: 140; width: 340; height: 132; align: Qt.AlignLeft },
        Item { id: slot; x: 500; y: 14; width: 280; height: 102 }
    ]
}
