import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ExchangeCardUIController {
    id: row

    readonly property RarityLook grade: RarityLook { index: row.rarity }

    width: 892
    height: 196
    cardBack: reverse
    progressFillImage: bar
    progressAmountValue: bar.label
    totalAmountValue: total.label
    collectButton: trade
    chest: prize

    RowPlate { anchors.fill: parent; golden: trade.interactable }
    Sprite { id: reverse; x: 28; y: 16; width: 115; height: 161; rotation: -4 }
    Tag { id: total; x: 146 - width / 2; y: 132; size: Theme.labelSize }
    HeadingText { x: 204; y: 30; width: 420; height: 60; align: Qt.AlignLeft; key: row.grade.key }
    Bar { id: bar; x: 204; y: 106; width: 428; height: 52 }
    PushButton {
        id: trade

        x: 660
        y: 26
        width: 208
        height: 140

        Icon { id: prize; x: 39; y: trade.down ? 8 : -2; size: 130; opacity: trade.interactable ? 1 : 0.6 }
        CountBubble { visible: trade.interactable }
    }
}
