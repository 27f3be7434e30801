import QtQuick
import Tarvelon.Framework

// The game scene, from back to front.
Item {
    WindowsCanvas { anchors.fill: parent }
}
