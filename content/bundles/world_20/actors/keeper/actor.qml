import QtQuick
import Tarvelon.View
import Tarvelon.Scene

CutSceneActor {
    x: 826; y: 1630
    animator: PuppetAnimator { id: moves; figure: figure }
    Puppet {
        id: figure; size: 0.74
        ground: Art { source: "ground.svg" }
        body: Art { source: "body.svg" }
        leftArm: Art { source: "left_arm.svg" }
        rightArm: Art { source: "right_arm.svg" }
        foldedArms: Art { source: "folded_arms.svg" }
        head: Art { source: "head.svg" }
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
    }
}
