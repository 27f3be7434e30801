import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Rewards spring into view: by themselves, or out of a chest that first rattles and throws its lid open.
Clip {
    id: reveal

    required property Item rewards
    required property Item chest
    required property Item lid
    property bool fromChest
    property real zoom: 1

    readonly property int beat: fromChest ? 70 : 0

    SequentialAnimation {
        PropertyAction { target: reveal.rewards; property: "scale"; value: 0 }
        PropertyAction { target: reveal.chest; property: "visible"; value: reveal.fromChest }
        PropertyAction { target: reveal.lid; properties: "x,y,rotation"; value: 0 }
        NumberAnimation { target: reveal.chest; property: "scale"; from: 0.5; to: 1; duration: 2 * reveal.beat }
        NumberAnimation { target: reveal.chest; property: "rotation"; to: -7; duration: reveal.beat }
        NumberAnimation { target: reveal.chest; property: "rotation"; to: 7; duration: reveal.beat }
        NumberAnimation { target: reveal.chest; property: "rotation"; to: -5; duration: reveal.beat }
        NumberAnimation { target: reveal.chest; property: "rotation"; to: 0; duration: reveal.beat }
        ParallelAnimation {
            NumberAnimation { target: reveal.lid; property: "x"; to: 50; duration: 200 }
            NumberAnimation { target: reveal.lid; property: "y"; to: -70; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: reveal.lid; property: "rotation"; to: 22; duration: 200 }
            NumberAnimation {
                target: reveal.rewards
                property: "y"
                from: reveal.fromChest ? 270 : 60
                to: reveal.fromChest ? -200 : 20
                duration: 380
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: reveal.rewards
                property: "scale"
                to: reveal.zoom
                duration: 460
                easing.type: Easing.OutBack
            }
        }
    }
}
