import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

BoosterInfoPopup {
    icon: showcase.image
    header: panel.title
    description: words
    timer: countdown

    Panel {
        id: panel

        crest: "hourglass"

        Showcase { id: showcase }
        BodyText { id: words; width: parent.width - 40 }
        Countdown { id: countdown; icon: "clock"; size: Theme.priceSize }
        PushButton { key: "ok"; ClosesPopup {} }
    }
}
