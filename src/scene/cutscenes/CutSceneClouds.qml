import QtQuick
import Tarvelon.View

// The curtain of a cut-scene. Once shown it covers the screen within a second, opens again and hides itself.
Item {
    id: clouds

    property real opening: 1

    anchors.centerIn: parent
    visible: false

    Art { x: 1100 * clouds.opening; y: -40 * clouds.opening; source: "art/scene/cloud_curtain_right.svg" }
    Art { x: -1100 * clouds.opening; y: 40 * clouds.opening; source: "art/scene/cloud_curtain_left.svg" }

    AnimatorCallbacks { id: callbacks }
    Animator {
        Clip {
            name: "pass"
            SequentialAnimation {
                NumberAnimation { target: clouds; property: "opening"; from: 1; to: 0; duration: 850; easing.type: Easing.OutCubic }
                PauseAnimation { duration: 250 }
                NumberAnimation { target: clouds; property: "opening"; to: 1; duration: 750; easing.type: Easing.InQuad }
                ScriptAction { script: callbacks.DisableObject() }
            }
        }
    }
}
