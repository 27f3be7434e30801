import QtQuick
import Tarvelon.View
import Tarvelon.Scene
import Tarvelon.Ui
import Tarvelon.Startup

StartupScreen {
    id: boot

    anchors.fill: parent
    version: versionLabel
    loading_percentage: progress.label
    loading_fill: progress
    consent_popup: consent
    dlcProgressRoot: download
    dlcProgressFill: downloadBar
    dlcProgressValue: downloadBar.label

    PointerArea { anchors.fill: parent }
    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1920

        Art { source: "art/boot/backdrop.svg" }
        Sprite { id: traveller; x: 290 - width / 2; y: 1595 - height; width: 688; height: 602; source: "art/boot/traveller_0.svg" }
        TarvelonIntroArtSelector { art: traveller; world20Art: "art/boot/traveller_20.svg"; world21Art: "art/boot/traveller_21.svg" }
        Repeater {
            model: [[150, 1150, 0.55], [930, 1330, 0.9], [1010, 1010, 0.5], [470, 1010, 0.4], [60, 900, 0.7], [820, 1620, 0.65]]

            Travel {
                required property var modelData
                required property int index
                x: modelData[0]
                y: modelData[1]
                dx: 40
                dy: -420 * modelData[2]
                period: 14
                phase: 0.2 + index * 0.37

                Art { source: "art/boot/sky_lantern.svg"; scale: parent.modelData[2] }
            }
        }
        Drift { x: 470; y: 860; dx: 30; dy: -18; period: 6; Art { source: "art/boot/dove.svg"; scale: 0.8 } }
        Drift { x: 950; y: 880; dx: -24; dy: 14; period: 7; Art { source: "art/boot/dove.svg"; scale: 0.55; mirrored: true } }
        Pulse { x: 540; y: 250; amount: 0.14; period: 3; Art { source: "art/boot/glow.svg"; scale: 1.4 } }
        Drift { x: 540; y: 510; dy: 10; period: 5; Art { source: "art/boot/logo.svg"; scale: 0.94 } }
        Particles { x: 90; y: 200; width: 900; height: 400; source: "art/boot/sparkle.svg"; rate: 4; life: 1.6; speed: 12; size: 70; endSize: 20 }
        TitleText { x: 90; y: 630; width: 900; height: 70; face: Label.Heading; size: 46; outline: 9; key: "boot_tagline" }
    }

    Item {
        id: download
        anchors.horizontalCenter: parent.horizontalCenter
        y: progress.y - 84
        visible: false

        OutlinedText { anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: 900; key: "boot_downloading" }
        Bar { id: downloadBar; anchors.horizontalCenter: parent.horizontalCenter; width: 560; height: 48; hue: Theme.blue }
    }
    Bar {
        id: progress
        anchors.horizontalCenter: parent.horizontalCenter
        y: (boot.height + 1920) / 2 - 150
        width: 720
        height: 60
        hue: Theme.gold

        Behavior on fillAmount { NumberAnimation { duration: 120 } }
        Icon { x: -50; y: -30; name: "mote"; size: 110 }
    }
    Label { id: versionLabel; y: boot.height - 60; width: boot.width; size: Theme.smallSize; color: Theme.violet.light }

    ConsentPopup { id: consent }
}
