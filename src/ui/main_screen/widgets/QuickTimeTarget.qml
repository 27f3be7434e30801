import QtQuick
import Tarvelon.View
import Tarvelon.Ui

QuickTimeBonusUIController {
    id: target

    visible: false
    bonusRoot: point
    button: donation
    handsIcon: donation.image
    progressFillImage: ring
    handsSprites: ["art/icons/hands.svg", "art/icons/hands_violet.svg", "art/icons/hands_red.svg"]
    generalProgressColor: Theme.gold.base
    collectablePorgressColor: Theme.green.light
    boosterProgressColor: Theme.blue.light
    flyingIcon: Icon { size: 120 }

    Item {
        id: point

        Pulse { amount: 0.25; period: 1.2; Art { scale: 1.5; source: "art/kit/glow.svg" } }
        DiscButton {
            id: donation
            objectName: "donation"
            anchors.centerIn: parent
            size: 148
            hue: Theme.violet

            RingBar { id: ring; anchors.centerIn: parent; width: 170; color: target.ringColor }
        }
    }
}
