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

    readonly property bool handsJoined: fold > 0.5 && foldedArmsPart.children.length > 0
    readonly property string eyesShown: blinking && eyes === "open" ? "shut" : eyes
    readonly property real foldAngle: fold * 90

    transform: [
        Translate { x: puppet.shift },
        Scale { xScale: puppet.mirrored ? -1 : 1 }
    ]

    Item { id: groundPart }
    Item {
        y: -puppet.lift * puppet.size
        rotation: puppet.lean
        transform: Scale { xScale: 1 - puppet.stretch / 2; yScale: 1 + puppet.stretch }

        Item { id: backPart }
        Item { id: bodyPart }
        Item {
            id: staffPart
            transform: Rotation { origin.x: -118 * puppet.size; origin.y: -104 * puppet.size; angle: puppet.swing }
        }
        Item {
            id: leftArmPart
            visible: !puppet.handsJoined
            transform: Rotation {
                origin.x: -puppet.shoulder.x * puppet.size
                origin.y: puppet.shoulder.y * puppet.size
                angle: puppet.leftRaise - puppet.foldAngle
            }
        }
        Item { id: foldedArmsPart; visible: puppet.handsJoined }
        Item {
            y: puppet.nod * puppet.size
            transform: Rotation { origin.y: puppet.neck * puppet.size; angle: puppet.tilt }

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
                angle: puppet.foldAngle - puppet.rightRaise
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
