import QtQuick
import Tarvelon.View

// A jointed character. Every part is drawn with its origin at the feet; PuppetAnimator moves the joints.
// Parts may be left out: a dove with a body alone still hops, leans and breathes.
Item {
    id: puppet

    property real size: 1 // The scale at which the parts were drawn; distances below are for size 1.
    property real neck: -222
    property point shoulder: Qt.point(66, -200)
    property bool mirrored: false

    property alias ground: groundPart.data
    property alias back: backPart.data
    property alias body: bodyPart.data
    property alias staff: staffPart.data
    property alias leftArm: leftArmPart.data
    property alias rightArm: rightArmPart.data
    property alias foldedArms: foldedArmsPart.data
    property alias head: headPart.data
    property alias eyesOpen: eyesOpenPart.data
    property alias eyesShut: eyesShutPart.data
    property alias eyesHappy: eyesHappyPart.data
    property alias mouthShut: mouthShutPart.data
    property alias mouthOpen: mouthOpenPart.data
    property alias front: frontPart.data

    // The joints, as Pose describes them.
    property real shift: 0
    property real lift: 0
    property real lean: 0
    property real stretch: 0
    property real nod: 0
    property real tilt: 0
    property real leftRaise: 0
    property real rightRaise: 0
    property real swing: 0
    property real fold: 0
    property string eyes: "open"
    property bool speaking: false
    property bool blinking: false

    readonly property bool handsJoined: shown.fold > 0.5 && foldedArmsPart.children.length > 0
    readonly property string eyesShown: blinking && eyes === "open" ? "shut" : eyes
    readonly property real foldAngle: shown.fold * 90

    // The joints as they are drawn. Breathing moves them a little every frame; they follow on the frames where the
    // figure can be seen to have moved. A weight is how far a part goes, at size 1, when its joint moves by one.
    QtObject {
        id: shown

        property real shift
        property real lift
        property real lean
        property real stretch
        property real nod
        property real tilt
        property real leftRaise
        property real rightRaise
        property real swing
        property real fold
    }
    Steady {
        of: puppet
        to: shown
        weights: ({ shift: 1, lift: 1, nod: 1, lean: 8, tilt: 3, leftRaise: 4, rightRaise: 4, swing: 5, stretch: 450, fold: 350 })
    }

    transform: [
        Translate { x: shown.shift },
        Scale { xScale: puppet.mirrored ? -1 : 1 }
    ]

    Item { id: groundPart }
    Item {
        y: -shown.lift * puppet.size
        rotation: shown.lean
        transform: Scale { xScale: 1 - shown.stretch / 2; yScale: 1 + shown.stretch }

        Item { id: backPart }
        Item { id: bodyPart }
        Item {
            id: staffPart
            transform: Rotation { origin.x: -118 * puppet.size; origin.y: -104 * puppet.size; angle: shown.swing }
        }
        Item {
            id: leftArmPart
            visible: !puppet.handsJoined
            transform: Rotation {
                origin.x: -puppet.shoulder.x * puppet.size
                origin.y: puppet.shoulder.y * puppet.size
                angle: shown.leftRaise - puppet.foldAngle
            }
        }
        Item { id: foldedArmsPart; visible: puppet.handsJoined }
        Item {
            y: shown.nod * puppet.size
            transform: Rotation { origin.y: puppet.neck * puppet.size; angle: shown.tilt }

            Item { id: headPart }
            Item { id: eyesOpenPart; visible: puppet.eyesShown === "open" }
            Item { id: eyesShutPart; visible: puppet.eyesShown === "shut" }
            Item { id: eyesHappyPart; visible: puppet.eyesShown === "happy" }
            Item { id: mouthShutPart; visible: !puppet.speaking }
            Item { id: mouthOpenPart; visible: puppet.speaking }
        }
        Item {
            id: rightArmPart
            visible: !puppet.handsJoined
            transform: Rotation {
                origin.x: puppet.shoulder.x * puppet.size
                origin.y: puppet.shoulder.y * puppet.size
                angle: puppet.foldAngle - shown.rightRaise
            }
        }
        Item { id: frontPart }
    }

    Animator {
        Clip {
            name: "blink"
            loop: true
            SequentialAnimation {
                PauseAnimation { duration: 1500 + 2200 * puppet.size }
                PropertyAction { target: puppet; property: "blinking"; value: true }
                PauseAnimation { duration: 130 }
                PropertyAction { target: puppet; property: "blinking"; value: false }
            }
        }
    }
}
