import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WatchADForBoosterPopup {
    refuseButton: choice.decline
    watchAdButton: choice.watch
    getNoAdsButton: choice.free
    wheelRoot: wheel
    rotatingWheel: disc
    wheelCenter: hub
    boosters: [prize0, prize1, prize2, prize3, prize4, prize5, prize6, prize7]
    rotationPerSecondMax: 720
    rotationAccelerationPerSec: 720
    rotationDeaccelerationPerSec: 300
    rotationBeforeStartStoppingMinSec: 1.6
    rotationBeforeStartStoppingMaxSec: 2.2
    wheelRootRotationScale: 1.06

    Panel {
        id: panel

        titleKey: "wheel_title"
        crest: "wheel"
        closable: !spinning.visible

        Item {
            width: parent.width
            height: 830

            Item {
                id: wheel

                x: parent.width / 2
                y: 440

                Item {
                    id: disc

                    Art { source: "art/bonuses/wheel_disc.svg" }
                    WheelPrize { id: prize0; sector: 0 }
                    WheelPrize { id: prize1; sector: 1 }
                    WheelPrize { id: prize2; sector: 2 }
                    WheelPrize { id: prize3; sector: 3 }
                    WheelPrize { id: prize4; sector: 4 }
                    WheelPrize { id: prize5; sector: 5 }
                    WheelPrize { id: prize6; sector: 6 }
                    WheelPrize { id: prize7; sector: 7 }
                    Art { id: hub; source: "art/bonuses/wheel_hub.svg" }
                }
                Art { source: "art/bonuses/wheel_rim.svg" }
                Art { y: -352; source: "art/bonuses/pointer.svg" }
            }
        }
        BodyText { width: parent.width; key: "wheel_desc" }
        AdChoice {
            id: choice

            watch.key: "wheel_spin"
            free.key: "wheel_spin"

            HeadingText {
                id: spinning

                anchors.centerIn: parent
                size: 64
                key: "wheel_good_luck"
                visible: !choice.watch.visible && !choice.free.visible
            }
        }
    }
    NoAdsPassBanner {}
}
