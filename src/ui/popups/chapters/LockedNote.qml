import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Stands where a button will be, and says what it is waiting for.
Inset {
    property alias label: note
    property alias key: note.key

    width: 660
    height: 112

    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 84 }
    BodyText { id: note; x: 116; y: 8; width: parent.width - 140; height: parent.height - 16; size: 30; lineHeight: 1.2 }
}
