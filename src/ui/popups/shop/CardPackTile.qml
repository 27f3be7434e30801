import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShopChestItem {
    id: tile

    width: 284
    height: 400
    openButton: open
    counter: cards.label
    openPrice: open.label

    RowPlate { anchors.fill: parent }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 210
        name: ["pack_small", "pack_medium", "pack_big"][Math.min(tile.chestId, 2)]
    }
    Tag { id: cards; anchors.horizontalCenter: parent.horizontalCenter; y: 204; size: 32; icon: "cards" }
    PushButton { id: open; x: 20; y: 272; width: parent.width - 40; height: 108; icon: "coin" }
}
