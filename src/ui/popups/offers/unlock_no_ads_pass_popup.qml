import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

UnlockNoAdsPassPopup {
    Panel {
        titleKey: "pass_title"
        crest: "holiness"
        openSound: "sting_blessing"

        Showcase { icon: "no_ads" }
        HeadingText { width: parent.width; key: "pass_unlocked" }
        PassBenefits { width: parent.width - 60 }
        PushButton { hue: Theme.gold; key: "continue"; ClosesPopup {} }
    }
}
