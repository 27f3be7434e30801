import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui
import Tarvelon.Startup

DocumentViewer {
    anchors.fill: parent
    background: backdrop
    window: parchment
    title: parchment.title
    text: page
    closeButton: done

    Backdrop { id: backdrop }
    Parchment {
        id: parchment
        width: 980
        crest: "scroll"

        ScrollView {
            width: parchment.bodyWidth
            height: Math.min(page.height, 1220)

            BodyText { id: page; width: parchment.bodyWidth; size: 32; align: Qt.AlignLeft }
        }
        PushButton { id: done; objectName: "close"; key: "ok" }
    }
}
