import QtQuick
import Tarvelon.View
import Tarvelon.Framework

// The older button, dressed as the kit's green one.
GameButton {
    id: button

    property alias label: words
    property alias key: words.key

    width: 420
    height: 132
    button_image: plate
    content_transform: content
    normal_state_sprite: "art/older/button.svg"
    pressed_state_sprite: "art/older/button_pressed.svg"
    disabled_color: "#A89CA8"

    Sprite { id: plate; anchors.fill: parent; border: 44 }
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -5

        Item {
            id: content
            y: -5

            Label { id: words; anchors.centerIn: parent; width: button.width - 48; size: 42; outline: 10; outlineColor: "#3D6236" }
        }
    }
    ButtonTextColorHelper { text: words; button: button }
}
