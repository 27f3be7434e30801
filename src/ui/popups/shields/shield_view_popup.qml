import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

ShieldViewPopup {
    id: popup

    component SocketChoice: Button {
        id: choice

        property bool selected
        property alias content: held

        width: 176
        height: width
        scale: down ? 0.92 : 1

        RowPlate { anchors.fill: parent; golden: choice.selected }
        Icon { anchors.centerIn: parent; size: 160; source: "art/sockets/socket.svg" }
        Icon { id: held; anchors.centerIn: parent; size: 130 }
        Icon { x: parent.width - 54; y: -18; size: 72; name: "check"; visible: choice.selected }
        ClickSound {}
    }

    shieldView: view
    equipButton: equip
    closeButton: ok
    socketsRoot: sockets
    selectSocketButtons: [first, second, third]
    socketContents: [first.content, second.content, third.content]

    Panel {
        id: panel

        crest: "shield"

        ShieldUIView {
            id: view

            width: parent.width
            height: 460
            image: showcase.image
            name: panel.title
            description: effect

            Showcase { id: showcase; height: parent.height }
        }
        BodyText { id: effect; width: parent.width }
        Stack {
            id: sockets

            width: parent.width

            Divider {}
            HeadingText { size: 38; key: "shield_choose_socket" }
            Row {
                spacing: 36
                SocketChoice { id: first; selected: popup.selectedSocket === 0 }
                SocketChoice { id: second; selected: popup.selectedSocket === 1 }
                SocketChoice { id: third; selected: popup.selectedSocket === 2 }
            }
        }
        PushButton { id: equip; width: 420; key: "shield_equip" }
        PushButton { id: ok; hue: Theme.violet; key: "ok"; ClosesPopup {} }
    }
}
