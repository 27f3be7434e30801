import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Running text on parchment. It wraps once it has a width.
Label {
    size: Theme.bodySize
    color: Theme.ink
    lineHeight: 1.35
    wrap: true
}
