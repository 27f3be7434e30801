import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WelcomeBackPopup {
    id: popup

    closeOnClickingBack: false
    getButton: choice.decline
    getDoubleButton: choice.watch
    getDoubleNoADSButton: choice.free
    descriptionLbl: absence
    bonusValue: prize.label
    doubleBonusValue: choice.watch.label
    doubleBonusValueNoAds: choice.free.label
    selector: pointer
    multipliersWidth: 760
    sectorsWidth: [180, 145, 110, 145, 180]
    sectorsFactor: [2, 3, 5, 3, 2]
    selectorMovingSpeedByPos: Curve { keys: [Qt.point(0, 420), Qt.point(380, 980), Qt.point(760, 420)] }

    Panel {
        titleKey: "welcome_back_title"
        crest: "lantern"
        closable: false

        Illustration { source: "art/bonuses/welcome.svg" }
        BodyText { id: absence; width: parent.width }
        Prize { id: prize }
        Item {
            width: popup.multipliersWidth
            height: 160

            Plate { anchors.fill: sectors; anchors.margins: -10; radius: 34; color: Theme.night.base; outline: 4 }
            Row {
                id: sectors

                y: 56

                Repeater {
                    model: [Theme.teal, Theme.blue, Theme.gold, Theme.blue, Theme.teal]

                    Plate {
                        required property int index
                        required property Ramp modelData

                        width: popup.sectorsWidth[index]
                        height: 86
                        radius: 24
                        topColor: modelData.light
                        color: modelData.base
                        gloss: true
                        outline: 4

                        OutlinedText {
                            anchors.centerIn: parent
                            size: Theme.priceSize
                            text: "x" + popup.sectorsFactor[parent.index]
                            outlineColor: parent.modelData.edge
                        }
                    }
                }
            }
            Item { id: pointer; y: 32; Art { source: "art/bonuses/pointer.svg"; scale: 0.75 } }
        }
        AdChoice {
            id: choice

            decline.hue: Theme.gold
            decline.key: "take"
            watch.key: ""
            watch.captionKey: "welcome_back_multiply"
            free.key: ""
            free.captionKey: "take"
            free.icon: "mote"
        }
    }
    NoAdsPassBanner {}
}
