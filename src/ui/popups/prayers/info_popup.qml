import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

InfoPopup {
    header: panel.title
    description: explanation
    iconsByInfo: [prayers, beads, angel, shields]

    Panel {
        id: panel

        crest: "info"

        Showcase { id: prayers; icon: "mote" }
        Showcase { id: beads; icon: "coin"; visible: false }
        Showcase { id: angel; icon: "guardian"; visible: false }
        Showcase { id: shields; icon: "shield"; visible: false }
        BodyText { id: explanation; width: parent.width }
        PushButton { key: "ok"; ClosesPopup {} }
    }
}
