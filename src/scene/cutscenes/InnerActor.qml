import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The unseen actor "inner". Whoever is bound to it moves with it.
CutSceneActor {
    id: inner

    readonly property real hoverHeight: -160

    component Lift: NumberAnimation { property: "y"; duration: 1200; easing.type: Easing.InOutSine }

    isStatic: true
    animator: Animator {
        Clip { name: "rest"; PropertyAction { target: inner; property: "y"; value: 0 } }
        Clip { name: "rise"; next: "hover"; Lift { target: inner; to: inner.hoverHeight } }
        Clip {
            name: "hover"
            loop: true
            SequentialAnimation {
                Lift { target: inner; to: inner.hoverHeight - 30 }
                Lift { target: inner; to: inner.hoverHeight }
            }
        }
        Clip { name: "land"; next: "rest"; Lift { target: inner; to: 0 } }
    }
}
