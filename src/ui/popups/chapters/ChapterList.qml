import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CampaignChapters {
    id: chapters
    pages: pictures
    chapterDescription: description
    chapterFactor: factor.label
    unlockEpisodeButton: unlock
    playCampaignButton: play
    restartCampaignButton: restart
    retryBtn: retry
    lockedRoot: locked
    episodeProgressRoot: progress
    episodeProgressFill: progress
    episodeProgressText: progress.label
    episodeCompletedText: completed
    downloadBlockRoot: download
    movingBlockRoot: moving
    movingProgressFill: wait
    movingTimeLeft: wait.label
    speedUpMovingButton: speedUp
    speedUpMovingButtonText: speedUp.label
    width: pictures.width
    height: offer.y + offer.height

    LevelPages { id: pictures }
    Tag { id: factor; x: 716 - width; y: 34; size: 30; icon: "mote"; visible: !chapters.inList }
    BodyText {
        id: description
        x: 40
        y: pictures.height
        width: parent.width - 80
        height: chapters.inList ? 0 : 88
        size: 30
        visible: false
    }
    Item {
        id: offer
        y: description.y + description.height + 10
        width: parent.width
        height: 146

        PushButton { id: unlock; anchors.centerIn: parent; width: 460; icon: "chapters"; key: "chapter_unlock" }
        PushButton { id: play; anchors.centerIn: parent; width: 460; key: "play" }
        PushButton { id: restart; anchors.centerIn: parent; width: 460; hue: Theme.violet; icon: "restart"; key: "world_restart" }
        PushButton { id: retry; anchors.centerIn: parent; width: 460; hue: Theme.blue; icon: "download"; key: "retry" }
        LockedNote { id: locked; anchors.centerIn: parent; key: "chapter_locked"; visible: false }
        DownloadBar { id: download; anchors.centerIn: parent }
        Bar {
            id: progress
            anchors.centerIn: parent
            width: 620
            height: 60
            hue: completed.visible ? Theme.gold : Theme.green

            OutlinedText { id: completed; anchors.centerIn: parent; width: 560; size: 36; key: "completed" }
        }
        Row {
            id: moving
            anchors.centerIn: parent
            spacing: 30

            Column {
                y: 8

                Label { width: 470; height: 52; color: Theme.blue.shade; key: "chapter_moving" }
                Bar { id: wait; width: 470; height: 54; hue: Theme.blue }
            }
            SpeedUpButton { id: speedUp }
        }
    }
}
