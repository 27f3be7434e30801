import QtQuick
import Tarvelon.View
import Tarvelon.Scene

HeroView {
    animator: PuppetAnimator { id: moves; figure: hero }
    prayingStates: moves.prayingStates
    idleStates: moves.idleStates
    Puppet {
        id: hero
        back: [
            Actor {
                name: "halo"
                Look {
                    name: "glimmer"
                    Pulse { x: -20; y: -505; amount: 0.3; fade: 0.5; period: 2.4; Art { source: "halo.svg" } }
                }
                Look { name: "ring"; Drift { y: -505; dx: 0; dy: -9; period: 3.2; Art { source: "halo_2.svg" } } }
                Look { name: "flames"; Drift { y: -508; dx: 0; dy: -9; period: 3.2; Art { source: "halo_3.svg" } } }
                Look {
                    name: "radiance"
                    Spin { y: -335; period: 40; Art { source: "radiance.svg" } }
                    Drift { y: -512; dx: 0; dy: -9; period: 3.2; Art { source: "halo_4.svg" } }
                }
            },
            Actor {
                name: "clothes"
                Look { name: "novice" }
                Look { name: "pilgrim" }
                Look { name: "keeper" }
                Look { name: "bellkeeper" }
                Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_back.svg" } }
            }
        ]
        body: Actor {
            name: "clothes"
            Look { name: "novice"; Art { source: "clothes_novice_body.svg" } }
            Look { name: "pilgrim"; Art { source: "clothes_pilgrim_body.svg" } }
            Look { name: "keeper"; Art { source: "clothes_keeper_body.svg" } }
            Look { name: "bellkeeper"; Art { source: "clothes_bellkeeper_body.svg" } }
            Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_body.svg" } }
        }
        staff: Actor {
            name: "lantern"
            Look {
                name: "tin"
                Art { source: "lantern_tin_staff.svg" }
                Sway { x: -230; y: -378; angle: 5; period: 2.8; Art { source: "lantern.svg" } }
            }
            Look {
                name: "brass"
                Art { source: "lantern_brass_staff.svg" }
                Sway { x: -230; y: -378; angle: 5; period: 2.8; Art { source: "lantern_2.svg" } }
            }
            Look {
                name: "ribboned"
                Art { source: "lantern_ribboned_staff.svg" }
                Sway { x: -230; y: -378; angle: 5; period: 2.8; Art { source: "lantern_3.svg" } }
            }
            Look {
                name: "winged"
                Art { source: "lantern_winged_staff.svg" }
                Sway { x: -230; y: -378; angle: 5; period: 2.8; Art { source: "lantern_4.svg" } }
            }
        }
        leftArm: [
            Actor {
                name: "clothes"
                Look { name: "novice"; Art { source: "clothes_novice_left_arm.svg" } }
                Look { name: "pilgrim"; Art { source: "clothes_pilgrim_left_arm.svg" } }
                Look { name: "keeper"; Art { source: "clothes_keeper_left_arm.svg" } }
                Look { name: "bellkeeper"; Art { source: "clothes_bellkeeper_left_arm.svg" } }
                Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_left_arm.svg" } }
            },
            Actor {
                name: "pastime"
                Look { name: "none" }
                Look { name: "long_sleeves"; Art { source: "pastime_long_sleeves_left_arm.svg" } }
                Look { name: "punting" }
                Look { name: "dozing" }
            }
        ]
        rightArm: [
            Actor {
                name: "clothes"
                Look { name: "novice"; Art { source: "clothes_novice_right_arm.svg" } }
                Look { name: "pilgrim"; Art { source: "clothes_pilgrim_right_arm.svg" } }
                Look { name: "keeper"; Art { source: "clothes_keeper_right_arm.svg" } }
                Look { name: "bellkeeper"; Art { source: "clothes_bellkeeper_right_arm.svg" } }
                Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_right_arm.svg" } }
            },
            Actor {
                name: "pastime"
                Look { name: "none" }
                Look { name: "long_sleeves"; Art { source: "pastime_long_sleeves_right_arm.svg" } }
                Look { name: "punting" }
                Look { name: "dozing" }
            }
        ]
        foldedArms: Actor {
            name: "clothes"
            Look { name: "novice"; Art { source: "clothes_novice_folded_arms.svg" } }
            Look { name: "pilgrim"; Art { source: "clothes_pilgrim_folded_arms.svg" } }
            Look { name: "keeper"; Art { source: "clothes_keeper_folded_arms.svg" } }
            Look { name: "bellkeeper"; Art { source: "clothes_bellkeeper_folded_arms.svg" } }
            Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_folded_arms.svg" } }
        }
        head: Actor {
            name: "clothes"
            Look { name: "novice"; Art { source: "clothes_novice_head.svg" } }
            Look { name: "pilgrim"; Art { source: "clothes_pilgrim_head.svg" } }
            Look { name: "keeper"; Art { source: "clothes_keeper_head.svg" } }
            Look { name: "bellkeeper"; Art { source: "clothes_bellkeeper_head.svg" } }
            Look { name: "dawnwarden"; Art { source: "clothes_dawnwarden_head.svg" } }
        }
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
        front: Actor {
            name: "pastime"
            Look { name: "none" }
            Look { name: "long_sleeves" }
            Look { name: "punting" }
            Look {
                name: "dozing"
                Travel { x: 130; y: -400; dx: 70; dy: -150; period: 4.5; phase: 0.05; Art { source: "snore.svg" } }
                Travel { x: 130; y: -400; dx: 70; dy: -150; period: 4.5; phase: 0.38; Art { source: "snore.svg" } }
                Travel { x: 130; y: -400; dx: 70; dy: -150; period: 4.5; phase: 0.71; Art { source: "snore.svg" } }
            }
        }
    }
}
