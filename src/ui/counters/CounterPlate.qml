import QtQuick
import Tarvelon.Ui

// The gold-rimmed pill behind a counter.
Plate {
    topColor: Theme.gold.light
    color: Theme.gold.base
    outline: 5
    shadow: 7

    Plate { anchors.fill: parent; anchors.margins: 10; topColor: Theme.night.shade; color: Theme.night.light; outline: 2.5 }
}
