import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CollectiblesPopup {
    contentRoot: rows
    lockedItemPopup: LockedCollectableRow {}
    unlockedItemPopup: UnlockedCollectableRow {}

    Panel {
        id: panel

        titleKey: "collectables_title"
        crest: "collectables"
        tall: true
        spacing: 12

        BodyText { width: parent.width; size: Theme.labelSize; key: "collectables_hint" }
        ScrollView {
            width: parent.width + 2 * padding
            height: panel.roomLeft(this)
            padding: 10

            Column { id: rows; x: 10; spacing: 20 }
        }
    }
}
