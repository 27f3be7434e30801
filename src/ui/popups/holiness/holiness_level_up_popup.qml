import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

HolinessLevelUpPopup {
    name: title
    level: tag.label
    character: showcase.image

    Panel {
        titleKey: "holiness_level_up"
        crest: "holiness"

        Showcase { id: showcase; height: 560; image.size: 520 }
        Tag { id: tag; size: Theme.bodySize }
        HeadingText { id: title; width: parent.width; size: 68 }
        BodyText { width: parent.width; key: "holiness_reward_waits" }
        PushButton { width: 440; hue: Theme.gold; key: "continue"; ClosesPopup {} }
    }
}
