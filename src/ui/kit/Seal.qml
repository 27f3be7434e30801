import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The winged gold seal of something completed.
Sprite {
    id: seal

    property alias key: word.key

    source: "art/kit/seal.svg"

    OutlinedText {
        id: word
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        width: seal.width * 0.44
        size: 38
        key: "max"
        outlineColor: Theme.gold.edge
    }
}
