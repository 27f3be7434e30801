import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// A name on parchment.
Label {
    face: Label.Heading
    size: Theme.headingSize
    color: Theme.ink
}
