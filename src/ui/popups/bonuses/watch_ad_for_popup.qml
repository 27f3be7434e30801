import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WatchADForPopup {
    refuseButton: choice.decline
    watchAdButton: choice.watch
    getNoAdsButton: choice.free
    viewsByType: [doubleTap, doublePassive, income, booster]
    title: panel.title
    value: prize.label
    boosterIcon: showcase.image
    boosterName: name
    boosterDescription: effect

    Panel {
        id: panel

        Stack {
            id: doubleTap

            width: parent.width

            Illustration { source: "art/bonuses/double_tap.svg" }
            HeadingText { width: parent.width; size: 56; key: "double_tap_name" }
            BodyText { width: parent.width; key: "double_tap_desc" }
        }
        Stack {
            id: doublePassive

            width: parent.width
            visible: false

            Illustration { source: "art/bonuses/double_passive.svg" }
            HeadingText { width: parent.width; size: 56; key: "double_passive_name" }
            BodyText { width: parent.width; key: "double_passive_desc" }
        }
        Stack {
            id: income

            width: parent.width
            visible: false

            Illustration { source: "art/bonuses/income.svg" }
            BodyText { width: parent.width; key: "income_offer_desc" }
            Prize { id: prize }
        }
        Stack {
            id: booster

            width: parent.width
            visible: false

            Showcase { id: showcase }
            HeadingText { id: name; width: parent.width; size: 56 }
            BodyText { id: effect; width: parent.width }
        }
        AdChoice { id: choice }
    }
    NoAdsPassBanner {}
}
