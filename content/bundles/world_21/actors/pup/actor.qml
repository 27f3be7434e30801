import QtQuick
import Tarvelon.View
import Tarvelon.Scene

CutSceneActor {
    x: 880; y: 1660
    animator: PuppetAnimator { id: moves; figure: figure }
    Puppet {
        id: figure; size: 0.74; neck: -130
        back: Art { source: "back.svg" }
        body: Art { source: "body.svg" }
        head: Art { source: "head.svg" }
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
    }
}
