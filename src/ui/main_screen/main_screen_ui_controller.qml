import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

MainScreenUIController {
    id: screen

    // From 0, out of sight, to 1.
    property real shown: 0
    // The buttons make way for a popup; the counters stay.
    property real uncovered: covered ? 0 : 1

    Behavior on uncovered { NumberAnimation { duration: 160 } }

    chaptersBtn: dock.chaptersButton
    holinessButton: holiness.button
    eventScoreIcon: eventBlock.scoreIcon
    animator: Animator {
        Clip { name: "Hidden"; PropertyAction { target: screen; property: "shown"; value: 0 } }
        Clip { name: "Idle"; PropertyAction { target: screen; property: "shown"; value: 1 } }
        Clip {
            name: "Show"
            next: "Idle"
            NumberAnimation { target: screen; property: "shown"; to: 1; duration: 450; easing.type: Easing.OutCubic }
        }
        Clip {
            name: "Hide"
            next: "Hidden"
            NumberAnimation { target: screen; property: "shown"; to: 0; duration: 450; easing.type: Easing.InCubic }
        }
    }

    // What stands beside the hero keeps the world's coordinates.
    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1920
        opacity: screen.shown

        HeroThoughts { x: 780; y: 960; opacity: screen.uncovered }
        EnergyBar {
            id: energyBar

            readonly property point besideHero: Qt.point(742, 1250)

            positionMappings: ({
                "0": besideHero, "20": besideHero, "21": besideHero,
                "1": besideHero, "2": besideHero, "3": besideHero, "4": besideHero,
                "100": besideHero, "101": besideHero, "102": besideHero
            })
        }
    }

    // In front of every popup, so that the amounts look the same whatever is open.
    Item {
        id: top
        parent: screen.lid
        y: (screen.shown - 1) * 160
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: screen.visible
        opacity: screen.shown
        enabled: !screen.inputBlocked

        TopCounters { id: counters }
    }

    AdaptiveRect {
        enabled: !screen.inputBlocked
        opacity: screen.shown

        // The side columns keep clear of what this holds.
        Stack {
            id: middle

            // What the side columns keep clear of, from the edge of the screen and from the top.
            readonly property real sideRoom: (parent.width - (eventBlock.visible ? eventBlock.width : 450)) / 2
            readonly property real foot: 212 + height

            objectName: "middleBlock"
            anchors.horizontalCenter: parent.horizontalCenter
            y: top.y + 212
            spacing: 12
            opacity: screen.uncovered

            ChapterProgress {}
            EventBlock { id: eventBlock }
            Row {
                objectName: "boosters"

                BoosterTimer { id: energyBooster; icon: "booster_energy" }
                BoosterTimer { id: activeBooster; icon: "booster_active" }
                BoosterTimer { id: passiveBooster; icon: "booster_passive" }
            }
        }
        Item {
            anchors.fill: parent
            opacity: screen.uncovered

            HolinessBadge { id: holiness; x: 56; y: top.y + 24 }
            DiscButton { id: settings; x: parent.width - 134; y: top.y + 160; size: 96; hue: Theme.violet; icon: "gear" }
            GiftsColumn { id: gifts; x: 24 + top.y; y: 276; middleLeft: middle.sideRoom; middleBottom: middle.foot }
            FeaturesColumn {
                id: features
                x: parent.width - width - 24 - top.y
                y: 276
                middleLeft: middle.sideRoom
                middleBottom: middle.foot
            }
            GoalToast { id: toast; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 412 }
            Dock { id: dock; y: parent.height - height - top.y * 2; width: parent.width; toast: toast }
        }
        QuickTimeTarget {
            id: donation
            x: 250
            y: 520
            width: parent.width - 500
            height: parent.height - 1000
            collectablesTargetRoot: dock.collectablesButton
            collectablesTargetAnimator: Beckon { target: dock.collectablesButton.image }
            opacity: screen.uncovered
        }
        BonusIncomeUIController {
            id: bonusIncome
            visible: false
            text: amount.label
            moveDuration: 1.4
            moveDeltaY: 180
            alphaCurve: Curve { keys: [Qt.point(0, 0), Qt.point(0.1, 1), Qt.point(0.7, 1), Qt.point(1, 0)] }

            Amount { id: amount; anchors.centerIn: parent; icon: "mote"; size: 58 }
        }
    }
    IconButton { id: debug; x: 250; y: 110; icon: "debug"; size: 84; opacity: screen.uncovered }

    MenuSection {
        settingsBtn: settings
        prayersHintBtn: counters.prayersHintButton
        beadsHintBtn: counters.goldHintButton
        debugBtn: debug
    }
    TravelSection {
        chaptersBtn: dock.chaptersButton
        extraEpisodesBackBtn: dock.homeButton
        extraEpisodesBtn: features.episodesButton
        extraEpisodeNotificationBubble: features.episodesBubble
    }
    ShopSection {
        shopButton: dock.shopButton
        shopCanBuyUpgradeBubble: dock.shopBubble
        hollyWaterButton: features.holyWaterButton
        holyWaterOfferTimer: features.holyWaterButton.timer
        memesPackButton: features.memesButton
        memesPackOfferTimer: features.memesTimer
    }
    EventSection {
        eventButton: features.eventButton
        eventButtonIcon: features.eventButton.image
        eventTimer: features.eventButton.timer
        eventBubbleRoot: features.eventBubble
        shieldsButton: features.shieldsButton
        eventItemsRoot: eventBlock
        leaderboardButton: eventBlock.leaderboardButton
        eventRewardsButton: eventBlock.rewardsButton
    }
    BoostsSection {
        doubleTapIncomeBtn: gifts.doubleTapButton
        doublePassiveIncomeBtn: gifts.doublePassiveButton
        bonusActiveIncomeBtnTimer: gifts.doubleTapButton.timer
        bonusPassiveIncomeBtnTimer: gifts.doublePassiveButton.timer
        boosterUnlimitedEnergyButton: energyBooster.button
        boosterActiveIncomeFactorButton: activeBooster.button
        boosterPassiveIncomeFactorButton: passiveBooster.button
        infinityEnergyBoosterTimer: energyBooster
        bonusActiveIncomeBoosterTimer: activeBooster
        bonusPassiveIncomeBoosterTimer: passiveBooster
    }
    DonationsSection {
        quickTimeBonusesController: donation
        bonusIncome: bonusIncome
        collectablesBtn: dock.collectablesButton
        collectionRewardAwailableBubble: dock.collectablesBubble
    }
    EnergySection { energyBar: energyBar }
    ArrivalsSection {}
}
