import QtQuick
import Tarvelon.View
import Tarvelon.Ui

UpgradeRequirementsView {
    unblockRequirementImages: [first, second, third]
    unblockRequirementLevels: [firstLevel, secondLevel, thirdLevel]
    x: 204
    width: 410
    height: 66

    component Level: Label { height: 66; size: Theme.labelSize; color: Theme.ink }

    Row {
        spacing: 8
        scale: Math.min(1, parent.width / width)
        transformOrigin: Item.Left

        Label { height: 66; size: 28; color: Theme.fadedInk; key: "upgrade_needs" }
        Icon { id: first; size: 66 }
        Level { id: firstLevel }
        Icon { id: second; size: 66 }
        Level { id: secondLevel }
        Icon { id: third; size: 66 }
        Level { id: thirdLevel }
    }
}
