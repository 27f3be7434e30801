import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Turning light and sparkles behind a reward. It takes no room: put it at the reward's centre.
Item {
    id: rays

    property real size: 760

    anchors.centerIn: parent

    Spin {
        period: 24
        Sprite { anchors.centerIn: parent; width: rays.size; height: width; source: "art/kit/rays.svg" }
    }
    Particles {
        anchors.centerIn: parent
        width: rays.size * 0.7
        height: width
        source: "art/kit/sparkle.svg"
        rate: 7
        life: 1.4
        speed: 24
        size: rays.size * 0.08
        endSize: 8
        spin: 60
    }
}
