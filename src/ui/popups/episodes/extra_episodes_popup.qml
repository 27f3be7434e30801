import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ExtraEpisodesPopup {
    commingSoonItemsCount: 2
    pages: pictures
    episodeDescription: description
    episodeCompleteText: percent
    unlockEpisodeButton: unlock
    unlockPriceLbl: unlock.label
    playEpisodeButton: play
    playCaption: play.label
    restartEpisodeButton: restart
    lockedEpisodeButton: locked
    lockedEpisodeLbl: locked.label
    inDevBlock: soon
    episodeRewardRoot: prize
    episodeReward: gold.label
    downloadingProgressRoot: download

    Panel {
        titleKey: "episodes_title"
        crest: "episodes"
        bodyWidth: 892
        spacing: 14

        LevelPages { id: pictures }
        BodyText { id: description; width: 800; height: 130; size: 32 }
        Item {
            width: parent.width
            height: 72

            Row {
                anchors.centerIn: parent
                spacing: 56

                Label { id: percent; height: 72; size: 32; color: Theme.violet.shade }
                Row {
                    id: prize
                    spacing: 12

                    Label { height: 72; size: 32; color: Theme.violet.shade; key: "reward" }
                    Amount { id: gold; anchors.verticalCenter: parent.verticalCenter; icon: "coin" }
                }
            }
        }
        Item {
            width: parent.width
            height: 140

            PriceButton { id: unlock; anchors.centerIn: parent; width: 400; captionKey: "open"; icon: "coin" }
            PushButton { id: play; anchors.centerIn: parent; width: 460 }
            PushButton { id: restart; anchors.centerIn: parent; width: 460; hue: Theme.violet; icon: "restart"; key: "world_restart" }
            LockedNote { id: locked; anchors.centerIn: parent }
            Tag { id: soon; anchors.centerIn: parent; size: 36; icon: "hourglass"; key: "episode_in_development" }
            DownloadBar { id: download; anchors.centerIn: parent }
        }
    }
}
