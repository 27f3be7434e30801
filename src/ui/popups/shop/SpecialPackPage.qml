import QtQuick
import Tarvelon.View
import Tarvelon.Ui

GoldSpecialOfferView {
    width: 892
    height: 480
    artView: art
    specialPackBuyBtn: buy
    specialPackName: name
    specialPackCost: buy.label
    availabilityLbl: stock.label
    soldOutRoot: soldOut
    rewards: strip

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        topColor: Theme.violet.base
        color: Theme.rose.light
        outline: 4.5
    }
    TitleText { id: name; x: 30; y: 18; width: parent.width - 60; height: 80; size: 54 }
    Sprite { id: art; x: 16; y: 84; width: 374; height: 330 }
    Tag { id: stock; x: 203 - width / 2; y: 412; maxWidth: 340 }
    RewardStrip { id: strip; x: 380; y: 120; width: 496; itemSize: 170 }
    PushButton { id: buy; x: 469; y: 326; width: 320; label.size: 50 }
    Chip { id: soldOut; anchors.centerIn: buy; hue: Theme.violet; size: 38; maxWidth: 420; key: "sold_out" }
}
