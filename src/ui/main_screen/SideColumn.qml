import QtQuick
import Tarvelon.Ui

// Round buttons down a side of the screen, in columns that keep above the props and clear of the block in the middle
// of the top: a column that would reach under the chapter's progress starts below it. When a button comes or goes
// the others glide to their new places, and each one that moved takes no press for a moment (see SideButton), so that
// a second tap meant for the button that went does not land on the one that came.
Item {
    id: column

    property int layoutDirection: Qt.LeftToRight
    // The props stand from 760 down on a screen of 1920, and keep to the middle of a taller one.
    readonly property real room: 760 + (parent.height - 1920) / 2 - parent.y
    // Where the block in the middle of the top begins, from the edge of the screen, and where it ends.
    property real middleLeft: 315
    property real middleBottom: 470
    // How far from the screen's edge a column may reach, and where those that would reach further begin.
    readonly property real reach: middleLeft - 24 - 8
    readonly property real belowMiddle: middleBottom + 8 - parent.y
    // A countdown or a tag hangs below a disc, and a count bubble stands a little out of its corner (see SideButton).
    readonly property real hanging: 21
    readonly property real overhang: 8
    readonly property real disc: 124
    readonly property real rowSpacing: 40
    readonly property real columnSpacing: 26
    property var lastShown: []

    function topOf(index: int): real {
        return index * (disc + columnSpacing) + disc + overhang > reach ? belowMiddle : 0
    }

    function rowsOf(index: int): int {
        return Math.max(1, Math.floor((room - topOf(index) - hanging + rowSpacing) / (disc + rowSpacing)))
    }

    // Those that were on show already glide to their new places; one that appears is put in its place at once.
    function layout() {
        const shown = visibleChildren
        if (shown.length === 0)
            return
        const places = []
        let index = 0
        let row = 0
        for (let i = 0; i < shown.length; ++i) {
            if (row >= rowsOf(index)) {
                ++index
                row = 0
            }
            places.push(Qt.point(index * (disc + columnSpacing), topOf(index) + row * (disc + rowSpacing)))
            ++row
        }
        width = (index + 1) * (disc + columnSpacing) - columnSpacing
        for (let j = 0; j < shown.length; ++j) {
            const item = shown[j]
            const appears = lastShown.indexOf(item) < 0
            if (appears && item.glides !== undefined)
                item.glides = false
            item.x = layoutDirection === Qt.RightToLeft ? width - places[j].x - item.width : places[j].x
            item.y = places[j].y
            if (appears && item.glides !== undefined)
                item.glides = true
        }
        lastShown = Array.prototype.slice.call(shown)
    }

    objectName: "sideColumn"
    height: room
    onVisibleChildrenChanged: layout()
    onRoomChanged: layout()
    onReachChanged: layout()
    onBelowMiddleChanged: layout()
}
