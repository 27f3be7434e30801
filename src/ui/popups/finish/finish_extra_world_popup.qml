import QtQuick
import Tarvelon.View
import Tarvelon.Ui

FinishExtraWorldPopup {
    closeOnClickingBack: false
    finishButton: finish
    finishArt: picture.image
    rewardRoot: prize
    rewardValue: gold.label

    Panel {
        titleKey: "finish_episode_title"
        crest: "trophy"
        openSound: "reward_trumpet"
        closable: false
        spacing: 32

        FramedPicture { id: picture; width: 720 }
        BodyText { width: parent.width - 40; key: "finish_episode_desc" }
        Inset {
            id: prize
            width: 420
            height: 140

            Amount { id: gold; anchors.centerIn: parent; icon: "coin"; size: 72 }
        }
        PushButton { id: finish; width: 480; hue: Theme.gold; icon: "home"; key: "finish_episode_button" }
    }
}
