import QtQuick
import Tarvelon.View
import Tarvelon.Ui

HeavenlyPrayerPopup {
    refuseButton: choice.decline
    getForADButton: choice.watch
    getButton: choice.free
    closeButton: panel.closeButton
    header: panel.title
    topIcon: emblem
    art: picture
    description: effect
    bottomDescription: verse

    Panel {
        id: panel

        crest: "hands"

        Illustration { id: picture }
        Inset {
            width: parent.width
            height: 150

            Icon { id: emblem; x: 24; anchors.verticalCenter: parent.verticalCenter; size: 120 }
            BodyText { id: effect; x: 160; width: parent.width - 190; height: parent.height; size: 48; wrap: false }
        }
        BodyText { id: verse; width: parent.width }
        AdChoice { id: choice; free.key: "heavenly_prayer_join" }
    }
    NoAdsPassBanner {}
}
