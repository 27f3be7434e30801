import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ShieldsPopup {
    shieldSocketViews: [first, second, third]
    shieldTemplate: ShieldTile { objectName: "shieldViews"; draggableView: carried }
    shieldsRoot: shelf
    infoButton: info

    Panel {
        titleKey: "shields_title"
        crest: "shield"
        bodyWidth: 892
        spacing: 16

        Row {
            spacing: 20
            ShieldSocket { id: first; socketIndex: 0; inviting: carried.visible }
            ShieldSocket { id: second; socketIndex: 1; inviting: carried.visible }
            ShieldSocket { id: third; socketIndex: 2; inviting: carried.visible }
        }
        Inset {
            width: parent.width
            height: 104

            BodyText {
                x: 28
                width: parent.width - 150
                height: parent.height
                size: Theme.labelSize
                lineHeight: 1.2
                align: Qt.AlignLeft
                key: "shields_hint"
            }
            IconButton { id: info; x: parent.width - 106; y: 4; icon: "info"; image.size: 84 }
        }
        Grid { id: shelf; columns: 4; spacing: 20 }
    }
    Sprite { id: carried; objectName: "DraggableView"; visible: false }
}
