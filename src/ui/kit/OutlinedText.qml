import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// White text that reads on any art.
Label {
    size: Theme.labelSize
    outline: Math.min(11, size * 0.24)
    outlineColor: Theme.ink
}
