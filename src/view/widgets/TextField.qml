import QtQuick
import Tarvelon.View

TextFieldBase {
    id: field

    property alias color: input.color
    property int size: 34

    implicitWidth: 400
    implicitHeight: 96

    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: 24
        rightPadding: 24
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        color: "#4A2C40"
        font { family: "Comfortaa"; bold: true; pixelSize: field.size }
        text: field.text
        onTextEdited: field.text = text
    }
}
