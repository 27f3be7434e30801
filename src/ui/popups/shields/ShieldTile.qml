import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A place on the shelf of shields.
ShieldDraggableUIView {
    id: tile

    readonly property bool empty: shield.source === emptyShieldSprite
    readonly property bool lifted: draggableView.visible && draggableView.source === shield.source

    width: 208
    height: 196
    image: shield
    button: tap
    newBubble: news
    equippedMsg: worn

    RowPlate { anchors.fill: parent; locked: tile.empty; golden: worn.visible }
    Icon {
        id: shield
        anchors.centerIn: parent
        size: 176
        scale: tap.down ? 0.9 : tile.empty ? 0.75 : 1
        opacity: tile.empty || tile.lifted ? 0.3 : 1
    }
    Button { id: tap; anchors.fill: parent; ClickSound {} }
    Icon { id: worn; x: parent.width - 62; y: parent.height - 62; size: 72; name: "check" }
    CountBubble { id: news }
}
