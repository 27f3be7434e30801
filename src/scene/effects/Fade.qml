import QtQuick

NumberAnimation {
    property: "opacity"
    easing.type: Easing.InOutSine
}
