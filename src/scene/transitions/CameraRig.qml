import QtQuick
import Tarvelon.View

// Flies the camera between the level and the preloaders above and below it.
Animator {
    id: rig

    required property Camera camera
    required property real zoomFactor
    readonly property real flightLength: 2900
    // How far the camera is below the level.
    property real depth: 0
    readonly property real distance: Math.abs(depth)
    // As it moves in for a cut-scene it also looks down, to make room for the words, but never past the backdrop.
    readonly property real backdropReach: 1260
    readonly property real dip: Math.max(0, Math.min((1 - zoomFactor) * 2200, backdropReach - camera.orthographicSize))
    readonly property real aim: 960 + depth + dip

    component Flight: NumberAnimation { property: "depth"; duration: 1450; easing.type: Easing.InOutCubic }

    onAimChanged: camera.centerY = aim

    Clip { name: "CameraAtLevel" }
    Clip { name: "CameraUpToHeaven"; next: "CameraStayAtHeaven"; Flight { target: rig; to: -rig.flightLength } }
    Clip { name: "CameraStayAtHeaven"; PropertyAction { target: rig; property: "depth"; value: -rig.flightLength } }
    Clip { name: "CameraDownToHell"; next: "CameraStayAtHell"; Flight { target: rig; to: rig.flightLength } }
    Clip { name: "CameraStayAtHell"; PropertyAction { target: rig; property: "depth"; value: rig.flightLength } }
    Clip { name: "CameraReturn"; trigger: "Return"; next: "CameraAtLevel"; Flight { target: rig; to: 0 } }
}
