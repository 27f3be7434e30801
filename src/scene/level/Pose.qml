import QtQuick
import Tarvelon.Scene

// Moves a Puppet into one pose. Joints that are not named return to rest, so any clip may interrupt any other.
ParallelAnimation {
    id: pose

    required property Puppet of
    property int ms: 300
    property int ease: Easing.InOutSine

    property real shift: 0 // Sideways, in pixels.
    property real lift: 0 // Off the ground, in pixels.
    property real lean: 0 // The whole body, in degrees.
    property real stretch: 0 // Taller and thinner; below zero, squashed.
    property real nod: 0 // The head sunk, in pixels.
    property real tilt: 0 // The head, in degrees.
    property real left: 0 // An arm raised outwards, in degrees.
    property real right: 0
    property real swing: 0 // The staff, in degrees.
    property real fold: 0 // 1 joins the hands.
    property string eyes: "open" // Or "shut" or "happy".
    property bool speaking: false

    PropertyAction { target: pose.of; property: "eyes"; value: pose.eyes }
    PropertyAction { target: pose.of; property: "speaking"; value: pose.speaking }
    NumberAnimation { target: pose.of; property: "fold"; to: pose.fold; duration: Math.min(pose.ms, 220) }
    NumberAnimation { target: pose.of; property: "shift"; to: pose.shift; duration: pose.ms }
    NumberAnimation { target: pose.of; property: "lift"; to: pose.lift; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "lean"; to: pose.lean; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "stretch"; to: pose.stretch; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "nod"; to: pose.nod; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "tilt"; to: pose.tilt; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "leftRaise"; to: pose.left; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "rightRaise"; to: pose.right; duration: pose.ms; easing.type: pose.ease }
    NumberAnimation { target: pose.of; property: "swing"; to: pose.swing; duration: pose.ms; easing.type: pose.ease }
}
