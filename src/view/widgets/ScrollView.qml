import QtQuick
import Tarvelon.View

ScrollViewBase {
    id: view

    default property alias items: holder.data
    // Room above and below the content, for shadows and badges.
    property real padding: 0
    // The part of the content that is in view, as shares of it: for a scroll bar.
    readonly property real shownFrom: mover.visibleArea.yPosition
    readonly property real shownShare: mover.visibleArea.heightRatio

    flickable: mover
    content: holder

    Flickable {
        id: mover
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentHeight: holder.height + 2 * view.padding
        flickDeceleration: 4000
        maximumFlickVelocity: 7000

        Item {
            id: holder
            y: view.padding
            width: view.width
            height: childrenRect.y + childrenRect.height
        }
    }
}
