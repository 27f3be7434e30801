import QtQuick
import Tarvelon.Ui

// Round buttons down a side of the screen. Those that do not fit above the props start a second column.
Grid {
    flow: Grid.TopToBottom
    rows: parent.height > 2200 ? 6 : 4
    rowSpacing: 36
    columnSpacing: 14
}
