import QtQuick
import Tarvelon.View
import Tarvelon.Ui

FinishGamePopup {
    closeOnClickingBack: false
    finishButton: finish
    textMiddle: message
    finishGameRoot: farewell
    finishCampaignRoot: sequel
    currentCampaignFinishArt: picture.image
    nextCampaignArt: preview.image
    nextCampaignHero: hero.image
    nextCampaignName: name
    nextCampaignDesc: story
    downloadBlockRoot: download
    errorRoot: failure
    retryBtn: retry

    Panel {
        titleKey: "finish_game_title"
        crest: "trophy"
        openSound: "reward_3x_trumpet"
        closable: false
        bodyWidth: 860

        FramedPicture { id: picture; width: sequel.visible ? 640 : 800 }
        BodyText { id: message; width: parent.width - 40 }
        BodyText { id: farewell; width: parent.width - 40; size: 30; color: Theme.fadedInk; key: "finish_game_popup_desc" }
        RowPlate {
            id: sequel
            width: parent.width
            height: 330

            FramedPicture { id: preview; x: 22; y: 28; width: 360 }
            Disc { id: hero; x: 10; y: 210; size: 110; hue: Theme.gold }
            Label { x: 404; y: 18; width: 430; align: Qt.AlignLeft; size: 26; color: Theme.fadedInk; key: "finish_next_campaign" }
            HeadingText { id: name; x: 404; y: 52; width: 430; height: 60; align: Qt.AlignLeft }
            BodyText { id: story; x: 404; y: 116; width: 430; height: 196; size: 28; align: Qt.AlignLeft }
        }
        Item {
            width: parent.width
            height: 130

            PushButton { id: finish; anchors.centerIn: parent; width: 460; hue: Theme.gold; key: "continue" }
            DownloadBar { id: download; anchors.centerIn: parent }
            Row {
                id: failure
                anchors.centerIn: parent
                spacing: 24

                BodyText { width: 420; height: 124; size: 30; color: Theme.red.shade; key: "world_download_failed" }
                PushButton { id: retry; hue: Theme.blue; icon: "download"; key: "retry" }
            }
        }
    }
}
