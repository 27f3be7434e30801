import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The paper behind a row or a card of a list.
Plate {
    property bool locked
    property bool golden

    width: 892
    height: 206
    radius: Theme.radius
    topColor: golden ? Theme.gold.light : color
    color: golden ? Qt.lighter(Theme.gold.base, 1.15) : locked ? Theme.lockedPaper : Theme.cream.light
    outline: 4
    outlineColor: golden ? Theme.gold.shade : Theme.wood.light
    shadow: 7
    shadowColor: Qt.alpha(Theme.wood.light, 0.55)
}
