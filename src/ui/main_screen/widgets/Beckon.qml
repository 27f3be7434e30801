import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Makes its target hop for attention while the flag "Active" is set, and bounce at the trigger "Gather".
Animator {
    id: animator

    required property Item target

    Clip { name: "Rest"; when: "!Active"; NumberAnimation { target: animator.target; property: "scale"; to: 1; duration: 150 } }
    Clip {
        name: "Beckoning"
        when: "Active"
        loop: true
        SequentialAnimation {
            NumberAnimation { target: animator.target; property: "scale"; to: 1.16; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: animator.target; property: "scale"; to: 1; duration: 520; easing.type: Easing.OutBounce }
            PauseAnimation { duration: 900 }
        }
    }
    Clip {
        id: bounce
        name: "Bounce"
        trigger: "Gather"
        next: "Rest"
        NumberAnimation { target: animator.target; property: "scale"; from: 1.35; to: 1; duration: 450; easing.type: Easing.OutBounce }
    }
    property alias trigger: bounce.trigger
}
