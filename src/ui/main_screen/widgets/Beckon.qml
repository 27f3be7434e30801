import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Makes its target hop for attention while the flag "Active" is set, and bounce at the trigger "Gather".
Animator {
    id: animator

    required property Item target
    // The clips play the hop here; the target takes it on the frames where it can be seen to change, so that the
    // slow end of a bounce does not have the screen drawn on every frame for a fraction of a pixel.
    readonly property QtObject hop: QtObject { property real scale: 1 }
    readonly property Steady shown: Steady {
        of: animator.hop
        to: animator.target
        weights: ({ scale: Math.max(animator.target.width, animator.target.height) / 2 })
    }

    Clip { name: "Rest"; when: "!Active"; NumberAnimation { target: animator.hop; property: "scale"; to: 1; duration: 150 } }
    Clip {
        name: "Beckoning"
        when: "Active"
        loop: true
        SequentialAnimation {
            NumberAnimation { target: animator.hop; property: "scale"; to: 1.16; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: animator.hop; property: "scale"; to: 1; duration: 520; easing.type: Easing.OutBounce }
            PauseAnimation { duration: 900 }
        }
    }
    Clip {
        id: bounce
        name: "Bounce"
        trigger: "Gather"
        next: "Rest"
        NumberAnimation { target: animator.hop; property: "scale"; from: 1.35; to: 1; duration: 450; easing.type: Easing.OutBounce }
    }
    property alias trigger: bounce.trigger
}
