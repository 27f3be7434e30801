import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShopUpgradeUIController {
    width: 892
    height: 222
    buyButton: buy
    priceValue: buy.label
    icon: face.tile.image
    itemName: face.name
    itemDescription: face.description
    progressFill: bar
    currentProgressValue: bar.label
    maxedRoot: seal

    ShopRowFace { id: face; golden: seal.visible }
    Bar { id: bar; x: 204; y: 158; width: 414; hue: seal.visible ? Theme.gold : Theme.green }
    PriceButton { id: buy; x: 638; y: 40; icon: "coin" }
    Seal { id: seal; anchors.centerIn: buy; visible: false }
}
