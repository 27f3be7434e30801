import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The cut-scene actor "inner": unseen itself, it carries whoever is bound to it.
CutSceneActor {
    id: carrier

    animator: Animator {
        Clip { name: "rest"; PropertyAction { target: carrier; property: "y"; value: 0 } }
        Clip {
            name: "rise"
            NumberAnimation { target: carrier; property: "y"; to: -2200; duration: 1600; easing.type: Easing.InBack }
        }
    }
}
