import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The places of a pack's cards, in centred rows.
Column {
    id: layout

    required property var rows
    required property real cardSize

    anchors.centerIn: parent
    width: 1040
    spacing: 56

    Repeater {
        model: layout.rows

        Row {
            id: line

            required property int modelData

            x: (layout.width - width) / 2
            spacing: 56

            Repeater {
                model: line.modelData

                Item {
                    width: card.width
                    height: card.height

                    Rays { size: card.size * 2.2; visible: card.visible && card.scale === 1 && card.grade.shines }
                    PlayingCard { id: card; size: layout.cardSize; marksNew: true }
                }
            }
        }
    }
}
