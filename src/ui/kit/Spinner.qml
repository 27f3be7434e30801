import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Shows that something is on its way.
Item {
    id: spinner

    width: 120
    height: width

    Spin {
        anchors.centerIn: parent
        period: 1.4
        Sprite { anchors.centerIn: parent; width: spinner.width; height: width; source: "art/kit/spinner.svg" }
    }
}
