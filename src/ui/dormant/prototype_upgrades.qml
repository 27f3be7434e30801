import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

PrototypeUpgrades {
    anchors.fill: parent
    background: backdrop
    window: frame
    close_button: cross
    rows: column

    upgrades_item_template: PrototypeUpgradeRow {
        width: plate.width
        height: plate.height
        buy_button: buy
        title: name
        price: buy.label
        desc: effect
        icon: tile.image

        RowPlate { id: plate }
        IconTile { id: tile; x: 20; y: 19; icon: "upgrades" }
        HeadingText { id: name; x: 212; y: 40; width: 400; align: Qt.AlignLeft; text: "Blessing" }
        BodyText { id: effect; x: 212; y: 110; width: 400; align: Qt.AlignLeft }
        PriceButton { id: buy; x: 632; y: 34 }
    }

    Backdrop { id: backdrop }
    Frame {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 984
        height: parent.height - 480

        ScrollView {
            anchors { fill: parent; margins: 46; topMargin: 104 }
            padding: 10

            Column { id: column; spacing: Theme.gap }
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -92; crest: "upgrades"; label.text: "Upgrades" }
        DiscButton { id: cross; x: frame.width - 92; y: -36; size: 108; hue: Theme.red; icon: "close"; image.scale: 0.8 }
    }
}
