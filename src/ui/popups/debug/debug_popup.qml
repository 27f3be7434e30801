import QtQuick
import Tarvelon.View
import Tarvelon.Ui

DebugPopup {
    id: popup

    component Cheat: PushButton {
        width: 436
        height: 100
        hue: Theme.violet
        label.size: Theme.labelSize
    }
    component NumberButton: PushButton { width: 132; height: 100; hue: Theme.blue }

    timeUsageBtnLbl: timeUsage.label
    cutscenesBtnLbl: cutscenes.label
    cutscenesIdToRun: cutsceneId

    Panel {
        id: panel

        title.text: "Developer"
        crest: "debug"
        tall: true

        ScrollView {
            width: parent.width
            height: panel.roomLeft(this)
            padding: 10

            Flow {
                width: parent.width
                spacing: 20

                Cheat { objectName: "maxMoney"; text: "Max money"; onClicked: popup.Cheat_MaxMoney() }
                Cheat { objectName: "zeroMoney"; text: "Zero money"; onClicked: popup.Cheat_ZeroMoney() }
                Cheat {
                    objectName: "incomeSpeedMult10"
                    text: "Income x10"
                    onClicked: popup.Cheat_IncomeSpeedMult10()
                }
                Cheat { objectName: "incomeSpeedDiv10"; text: "Income /10"; onClicked: popup.Cheat_IncomeSpeedDiv10() }
                Cheat {
                    objectName: "nextUpgradesStage"
                    text: "Next upgrade stage"
                    onClicked: popup.Cheat_NextUpgradesStage()
                }
                Cheat {
                    objectName: "maxChapterUpgrades"
                    text: "Max chapter upgrades"
                    onClicked: popup.Cheat_MaxChapterUpgrades()
                }
                Cheat {
                    objectName: "skipAllUpgradeDelays"
                    text: "Skip upgrade delays"
                    onClicked: popup.Cheat_SkipAllUpgradeDelays()
                }
                Cheat { objectName: "regenerateGoals"; text: "New goals"; onClicked: popup.Cheat_RegenerateGoals() }
                Cheat { objectName: "randomReward"; text: "Random reward"; onClicked: popup.Cheat_RandomReward() }
                Cheat { objectName: "randomShield"; text: "Random shield"; onClicked: popup.Cheat_RandomShield() }
                Cheat { objectName: "randomCardSet"; text: "Random card set"; onClicked: popup.Cheat_RandomCardSet() }
                Cheat {
                    objectName: "removeNoADSPass"
                    text: "Remove no-ads pass"
                    onClicked: popup.Cheat_RemoveNoADSPass()
                }
                Cheat {
                    id: cutscenes
                    objectName: "toggleCutscenesStatus"
                    text: "Cut Scenes: Enabled"
                    onClicked: popup.Cheat_ToggleCutscenesStatus()
                }
                Cheat {
                    objectName: "finishAllCutscenesAndPlayFinal"
                    text: "Play the finale"
                    onClicked: popup.Cheat_FinishAllCutscenesAndPlayFinal()
                }
                Inset { width: 436; height: 100; TextField { id: cutsceneId; anchors.fill: parent; text: "w0_intro" } }
                Cheat { objectName: "runCutscene"; text: "Run cut-scene"; onClicked: popup.Cheat_RunCutscene() }
                Cheat {
                    id: timeUsage
                    objectName: "switchTimeUsage"
                    text: "Use Server Time: True"
                    onClicked: popup.Cheat_SwitchTimeUsage()
                }
                Cheat {
                    objectName: "mediationDebugger"
                    text: "Mediation debugger"
                    onClicked: popup.Cheat_MediationDebugger()
                }
                Cheat {
                    objectName: "clearDLCCache"
                    text: "Clear bundle cache"
                    onClicked: popup.Cheat_ClearDLCCache()
                }
                ShelfHeading { text: "World" }
                Repeater {
                    model: popup.worldIds

                    NumberButton {
                        required property int modelData

                        objectName: "world" + modelData
                        text: modelData
                        onClicked: popup.Cheat_SwitchToWorld(modelData)
                    }
                }
                ShelfHeading { text: "Chapter" }
                Repeater {
                    model: popup.chaptersCount

                    NumberButton {
                        required property int index

                        objectName: "chapter" + index
                        text: index
                        onClicked: popup.Cheat_SwitchToChapter(index)
                    }
                }
                ShelfHeading { text: "Start over" }
                Cheat {
                    objectName: "resetCurrentWorld"
                    text: "Reload this world"
                    hue: Theme.red
                    onClicked: popup.Cheat_ResetCurrentWorld()
                }
                Cheat {
                    objectName: "resetAllWorlds"
                    text: "Erase all and quit"
                    hue: Theme.red
                    onClicked: popup.Cheat_ResetAllWorlds()
                }
            }
        }
    }
}
