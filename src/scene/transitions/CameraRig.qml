import QtQuick
import Tarvelon.View

// Flies the camera between the level and the preloaders above and below it.
Animator {
    id: rig

    required property Camera camera
    readonly property real flightLength: 2900
    // How far the camera is below the level.
    property real depth: 0
    readonly property real distance: Math.abs(depth)

    component Flight: NumberAnimation { property: "depth"; duration: 1450; easing.type: Easing.InOutCubic }

    onDepthChanged: camera.centerY = 960 + depth

    Clip { name: "CameraAtLevel" }
    Clip { name: "CameraUpToHeaven"; next: "CameraStayAtHeaven"; Flight { target: rig; to: -rig.flightLength } }
    Clip { name: "CameraStayAtHeaven"; PropertyAction { target: rig; property: "depth"; value: -rig.flightLength } }
    Clip { name: "CameraDownToHell"; next: "CameraStayAtHell"; Flight { target: rig; to: rig.flightLength } }
    Clip { name: "CameraStayAtHell"; PropertyAction { target: rig; property: "depth"; value: rig.flightLength } }
    Clip { name: "CameraReturn"; trigger: "Return"; next: "CameraAtLevel"; Flight { target: rig; to: 0 } }
}
