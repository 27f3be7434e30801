import QtQuick
import Tarvelon.View
import Tarvelon.Scene

CutSceneActor {
    x: 836; y: 1640
    animator: PuppetAnimator { id: moves; figure: figure }
    Puppet {
        id: figure; size: 0.58; neck: -200
        ground: Art { source: "ground.svg" }
        head: Art { source: "head.svg" }
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
    }
}
