import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// For the foot of a popup that offers an advertisement, below its panel and clear of the counters: put it after the Panel.
UnlockNoAdsPassPanel {
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - 228
    rectTransform: banner
    unlockButton: unlock

    RowPlate {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 1040
        height: 180
        golden: true

        PointerArea { anchors.fill: parent }
        Icon { x: 20; y: 26; size: 128; name: "no_ads" }
        BodyText { x: 164; y: 24; width: 560; height: 132; size: 34; align: Qt.AlignLeft; key: "no_ads_banner_text" }
        PushButton { id: unlock; x: 748; y: 32; width: 260; height: 110; key: "no_ads_banner_button" }
    }
}
