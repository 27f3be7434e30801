import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// What the pass does, a line each.
Column {
    id: list

    width: parent.width
    spacing: 6

    Repeater {
        model: ["pass_no_breaks", "pass_free_rewards", "pass_no_delays"]

        Row {
            id: line

            required property string modelData

            spacing: 18

            Icon { name: "check"; size: 56 }
            BodyText { width: list.width - 74; height: 56; wrap: false; align: Qt.AlignLeft; key: line.modelData }
        }
    }
}
