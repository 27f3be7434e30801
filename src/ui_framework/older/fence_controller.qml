import QtQuick
import Tarvelon.View
import Tarvelon.Framework

FenceController {
    anchors.fill: parent
    message: words

    Backdrop {}
    Sprite { id: spinner; anchors.centerIn: parent; anchors.verticalCenterOffset: -140; width: 140; height: 140; source: "art/kit/spinner.svg" }
    WaitingIndicatorController { rotating_element: spinner }
    Label { id: words; anchors.centerIn: parent; width: 860; size: 44; wrap: true }
}
