import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// For the top of a popup that offers an advertisement: put it after the Panel.
UnlockNoAdsPassPanel {
    anchors.horizontalCenter: parent.horizontalCenter
    rectTransform: banner
    unlockButton: unlock

    RowPlate {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 960
        height: 156
        golden: true

        PointerArea { anchors.fill: parent }
        Icon { x: 16; y: 14; size: 128; name: "no_ads" }
        BodyText { x: 156; y: 12; width: 500; height: 132; size: 34; align: Qt.AlignLeft; key: "no_ads_banner_text" }
        PushButton { id: unlock; x: 676; y: 20; width: 260; height: 110; key: "no_ads_banner_button" }
    }
}
