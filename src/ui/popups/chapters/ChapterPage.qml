import QtQuick
import Tarvelon.View
import Tarvelon.Ui

ChapterUIView {
    id: page
    chapterBack: picture.image
    chapterName: name
    width: picture.width
    height: picture.height + 26

    FramedPicture { id: picture; faded: !page.unlocked }
    Icon {
        anchors.centerIn: picture
        size: 170
        name: picture.image.source === "" ? "question" : "lock"
        visible: !page.unlocked
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 520
        height: 76
        topColor: page.unlocked ? Theme.violet.base : Theme.grey.base
        color: page.unlocked ? Theme.violet.shade : Theme.grey.shade
        outline: 4.5

        OutlinedText { id: name; anchors.fill: parent; anchors.margins: 8; anchors.leftMargin: 28; anchors.rightMargin: 28; face: Label.Title; size: 42 }
    }
}
