import QtQuick
import Tarvelon.View
import Tarvelon.Ui

SettingsPopup {
    turnOnMusicBtn: music.turnOn
    turnOffMusicBtn: music.turnOff
    turnOnSoundBtn: sounds.turnOn
    turnOffSoundBtn: sounds.turnOff
    turnOnVibroBtn: vibration.turnOn
    turnOffVibroBtn: vibration.turnOff
    selectLangBtn: language
    selectLangText: language.label
    aboutBtn: about
    rateAppBtn: rate
    supportBtn: support
    chatLink: chat
    picturesLink: pictures
    songsLink: songs
    clipsLink: clips

    Panel {
        titleKey: "settings_title"
        crest: "gear"
        spacing: 20

        SwitchRow { id: music; icon: "music"; key: "settings_music" }
        SwitchRow { id: sounds; icon: "sound"; key: "settings_sounds" }
        SwitchRow { id: vibration; icon: "vibration"; key: "settings_vibration" }
        SettingRow {
            icon: "language"
            key: "settings_language"

            PushButton { id: language; anchors.fill: parent; hue: Theme.violet }
        }
        Divider {}
        Row {
            spacing: 12

            SocialTile { id: chat; hue: Theme.violet; image.source: "art/shop/links/chat.svg"; key: "link_chat" }
            SocialTile {
                id: pictures

                hue: Theme.rose
                image.source: "art/shop/links/pictures.svg"
                key: "link_pictures"
            }
            SocialTile { id: songs; hue: Theme.teal; image.source: "art/shop/links/songs.svg"; key: "link_songs" }
            SocialTile { id: clips; hue: Theme.blue; image.source: "art/shop/links/clips.svg"; key: "link_clips" }
        }
        Row {
            spacing: 20

            PushButton { id: rate; width: 390; height: 112; hue: Theme.gold; icon: "star"; key: "settings_rate" }
            PushButton { id: support; width: 390; height: 112; hue: Theme.blue; icon: "heart"; key: "settings_support" }
        }
        PushButton { id: about; width: 390; height: 112; hue: Theme.violet; icon: "info"; key: "about_title" }
    }
}
