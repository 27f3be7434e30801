import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShopBoosterUIController {
    width: 892
    height: 252
    buyButton: buy
    priceValue: buy.label
    icon: face.tile.image
    itemName: face.name
    itemDescription: face.description
    activateButton: activate
    amountText: owned.label

    ShopRowFace { id: face; tile.hue: Theme.blue; description.height: 150; description.size: Theme.labelSize }
    Tag { id: owned; x: 102 - width / 2; y: 184; size: Theme.labelSize }
    PushButton { id: buy; x: 638; y: 16; width: 236; height: 104; icon: "coin" }
    PushButton { id: activate; x: 638; y: 130; width: 236; height: 104; hue: Theme.gold; key: "booster_use" }
}
