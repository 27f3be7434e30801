import QtQuick

// One hue of the palette, from its lit side to its shadow.
QtObject {
    // Picks the hue's own drawings, as in disc_<name>.svg.
    property string name
    property color light
    property color base
    property color shade
    // The outline of white text on this hue.
    property color edge
}
