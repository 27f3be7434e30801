import QtQuick
import Tarvelon.Framework

// What an older modal stands on.
BackgroundController {
    property alias gradient: dusk.gradient

    anchors.fill: parent
    image: dusk

    Rectangle { id: dusk; anchors.fill: parent; color: "#2A2157"; opacity: 0.82 }
}
