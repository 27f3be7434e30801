import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LeaderboardsDemo {
    id: demo

    component Action: PushButton { width: 380; height: 104; hue: Theme.violet; label.size: Theme.labelSize }
    component Entry: Column {
        property alias caption: caption.text
        property alias field: field

        spacing: 6

        BodyText { id: caption; size: Theme.labelSize; wrap: false }
        Inset { width: 380; height: 96; TextField { id: field; anchors.fill: parent; text: "0" } }
    }

    anchors.fill: parent
    serverTime: timeEntry.field
    duration: durationEntry.field
    playerScore: scoreEntry.field

    Frame {
        anchors { fill: parent; margins: 40 }

        Column {
            x: 50
            y: 70
            spacing: Theme.gap

            Entry { id: timeEntry; caption: "Server time:" }
            Entry { id: durationEntry; caption: "Duration sec:"; field.text: "1000" }
            Entry { id: scoreEntry; caption: "Player score:" }
            Action { id: create; text: "Create new"; hue: Theme.green; onClicked: demo.CreateNew() }
            Action { id: process; text: "Process"; onClicked: demo.Process() }
            Action { id: rows; text: "Output"; onClicked: demo.PrintRows() }
            Action { id: clear; text: "Clear"; hue: Theme.red; onClicked: demo.output = "" }
            Action { id: serialize; text: "Serialize"; onClicked: demo.Serialize() }
            Action { id: load; text: "Load"; onClicked: demo.Load() }
            Action { id: paste; text: "Load From Buffer"; onClicked: demo.LoadFromBuffer() }
        }
        Inset {
            anchors { fill: parent; margins: 70; leftMargin: 454; rightMargin: 50 }

            ScrollView {
                anchors { fill: parent; margins: 16 }

                TextEdit {
                    width: parent.width
                    readOnly: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: Theme.ink
                    font { family: "Comfortaa"; bold: true; pixelSize: Theme.smallSize }
                    text: demo.output
                }
            }
        }
    }
}
