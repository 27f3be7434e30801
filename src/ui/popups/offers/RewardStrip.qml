import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The rewards of an offer in a row, which shrinks rather than pass the strip's width.
RewardStripBase {
    id: strip

    property real itemSize: 190

    height: itemSize
    row: items
    rewardItem: RewardItemView { addPlus: false; size: strip.itemSize }
    rewardsSeparator: Icon { name: "plus"; size: strip.itemSize * 0.24; y: strip.itemSize * 0.32 }

    Row {
        id: items

        anchors.centerIn: parent
        spacing: strip.itemSize * 0.04
        scale: Math.min(1, strip.width / Math.max(1, width))
    }
}
