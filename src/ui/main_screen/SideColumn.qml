import QtQuick
import Tarvelon.Ui

// Round buttons down a side of the screen, as many to a column as fit above the props; the rest start another column
// further in. When a button comes or goes the others glide to their new places, and one that has just moved takes no
// press for a moment, so that a second tap meant for the button that went does not land on the one that came.
Grid {
    id: column

    // The props stand from 760 down on a screen of 1920, and keep to the middle of a taller one.
    readonly property real room: 760 + (parent.height - 1920) / 2 - parent.y
    // A countdown or a tag hangs below a disc.
    readonly property real hanging: 28
    readonly property real disc: 124

    flow: Grid.TopToBottom
    rows: Math.max(1, Math.floor((room - hanging + rowSpacing) / (disc + rowSpacing)))
    rowSpacing: 36
    columnSpacing: 8

    move: Transition { NumberAnimation { properties: "x,y"; duration: 220; easing.type: Easing.OutCubic } }
}
