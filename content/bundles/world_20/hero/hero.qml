import QtQuick
import Tarvelon.View
import Tarvelon.Scene

HeroView {
    animator: PuppetAnimator { id: moves; figure: hero }
    prayingStates: moves.prayingStates
    idleStates: moves.idleStates
    Puppet {
        id: hero
        back: Art { source: "back.svg" }
        body: [
            Art { source: "body.svg" },
            Actor {
                name: "coat"
                Look { name: "stage_1"; Art { source: "coat_stage_1_body.svg" } }
                Look { name: "stage_2"; Art { source: "coat_stage_2_body.svg" } }
                Look { name: "stage_3"; Art { source: "coat_stage_3_body.svg" } }
                Look { name: "stage_4"; Art { source: "coat_stage_4_body.svg" } }
            },
            Actor {
                name: "pastime"
                Look { name: "none" }
                Look { name: "muffled"; Art { source: "pastime_muffled_body.svg" } }
            }
        ]
        staff: [
            Actor {
                name: "paddle"
                Look { name: "stage_1"; Art { source: "paddle_stage_1_staff.svg" } }
                Look { name: "stage_2"; Art { source: "paddle_stage_2_staff.svg" } }
                Look { name: "stage_3"; Art { source: "paddle_stage_3_staff.svg" } }
                Look { name: "stage_4"; Art { source: "paddle_stage_4_staff.svg" } }
            },
            Actor {
                name: "pastime"
                Look { name: "none" }
                Look { name: "muffled"; Art { source: "pastime_muffled_staff.svg" } }
            }
        ]
        leftArm: Actor {
            name: "coat"
            Look { name: "stage_1"; Art { source: "coat_stage_1_left_arm.svg" } }
            Look { name: "stage_2"; Art { source: "coat_stage_2_left_arm.svg" } }
            Look { name: "stage_3"; Art { source: "coat_stage_3_left_arm.svg" } }
            Look { name: "stage_4"; Art { source: "coat_stage_4_left_arm.svg" } }
        }
        rightArm: Actor {
            name: "coat"
            Look { name: "stage_1"; Art { source: "coat_stage_1_right_arm.svg" } }
            Look { name: "stage_2"; Art { source: "coat_stage_2_right_arm.svg" } }
            Look { name: "stage_3"; Art { source: "coat_stage_3_right_arm.svg" } }
            Look { name: "stage_4"; Art { source: "coat_stage_4_right_arm.svg" } }
        }
        foldedArms: Actor {
            name: "coat"
            Look { name: "stage_1"; Art { source: "coat_stage_1_folded_arms.svg" } }
            Look { name: "stage_2"; Art { source: "coat_stage_2_folded_arms.svg" } }
            Look { name: "stage_3"; Art { source: "coat_stage_3_folded_arms.svg" } }
            Look { name: "stage_4"; Art { source: "coat_stage_4_folded_arms.svg" } }
        }
        head: [
            Art { source: "head.svg" },
            Actor {
                name: "hat"
                Look { name: "stage_1"; Art { source: "hat_stage_1_head.svg" } }
                Look { name: "stage_2"; Art { source: "hat_stage_2_head.svg" } }
                Look { name: "stage_3"; Art { source: "hat_stage_3_head.svg" } }
                Look { name: "stage_4"; Art { source: "hat_stage_4_head.svg" } }
            }
        ]
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
    }
}
