import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// An ornament between two parts of a page.
Sprite {
    source: "art/kit/divider.svg"
}
