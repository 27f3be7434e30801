import QtQuick
import Tarvelon.View
import Tarvelon.Scene

HeroView {
    animator: PuppetAnimator { id: moves; figure: hero }
    prayingStates: moves.prayingStates
    idleStates: moves.idleStates
    Puppet {
        id: hero; neck: -372; shoulder: Qt.point(70, -226)
        body: [
            Art { source: "body.svg" },
            Actor {
                name: "poncho"
                Look { name: "homespun"; Art { source: "poncho_homespun_body.svg" } }
                Look { name: "market"; Art { source: "poncho_market_body.svg" } }
                Look { name: "winter"; Art { source: "poncho_winter_body.svg" } }
                Look { name: "festive"; Art { source: "poncho_festive_body.svg" } }
                Look { name: "starlit"; Art { source: "poncho_starlit_body.svg" } }
            }
        ]
        staff: Actor {
            name: "kite"
            Look { name: "patched"; Sway { x: -130; y: -122; angle: 4; period: 3.4; Art { source: "kite.svg" } } }
            Look { name: "bright"; Sway { x: -130; y: -122; angle: 4; period: 3.4; Art { source: "kite_2.svg" } } }
            Look {
                name: "butterfly"
                Sway { x: -130; y: -122; angle: 4; period: 3.4; Art { source: "kite_3.svg" } }
            }
            Look { name: "star"; Sway { x: -130; y: -122; angle: 4; period: 3.4; Art { source: "kite_4.svg" } } }
        }
        leftArm: Actor {
            name: "poncho"
            Look { name: "homespun"; Art { source: "poncho_homespun_left_arm.svg" } }
            Look { name: "market"; Art { source: "poncho_market_left_arm.svg" } }
            Look { name: "winter"; Art { source: "poncho_winter_left_arm.svg" } }
            Look { name: "festive"; Art { source: "poncho_festive_left_arm.svg" } }
            Look { name: "starlit"; Art { source: "poncho_starlit_left_arm.svg" } }
        }
        rightArm: Actor {
            name: "poncho"
            Look { name: "homespun"; Art { source: "poncho_homespun_right_arm.svg" } }
            Look { name: "market"; Art { source: "poncho_market_right_arm.svg" } }
            Look { name: "winter"; Art { source: "poncho_winter_right_arm.svg" } }
            Look { name: "festive"; Art { source: "poncho_festive_right_arm.svg" } }
            Look { name: "starlit"; Art { source: "poncho_starlit_right_arm.svg" } }
        }
        foldedArms: Actor {
            name: "poncho"
            Look { name: "homespun"; Art { source: "poncho_homespun_folded_arms.svg" } }
            Look { name: "market"; Art { source: "poncho_market_folded_arms.svg" } }
            Look { name: "winter"; Art { source: "poncho_winter_folded_arms.svg" } }
            Look { name: "festive"; Art { source: "poncho_festive_folded_arms.svg" } }
            Look { name: "starlit"; Art { source: "poncho_starlit_folded_arms.svg" } }
        }
        head: [
            Art { source: "head.svg" },
            Actor {
                name: "hat"
                Look { name: "flower"; Art { source: "hat_flower_head.svg" } }
                Look { name: "knitted"; Art { source: "hat_knitted_head.svg" } }
                Look { name: "flying"; Art { source: "hat_flying_head.svg" } }
                Look {
                    name: "starry"
                    Art { source: "hat_starry_head.svg" }
                    Drift { y: -626; dx: 0; dy: -8; period: 3; Art { source: "halo.svg" } }
                }
            }
        ]
        eyesOpen: Art { source: "eyes_open.svg" }
        eyesShut: Art { source: "eyes_shut.svg" }
        eyesHappy: Art { source: "eyes_happy.svg" }
        mouthShut: Art { source: "mouth_shut.svg" }
        mouthOpen: Art { source: "mouth_open.svg" }
    }
}
