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
    Icon { anchors.centerIn: picture; size: 170; name: "question"; visible: picture.image.source === "" }
    Icon { x: 24; y: 24; size: 110; name: "lock"; visible: !page.unlocked }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 520
        height: 76
        topColor: page.unlocked ? Theme.violet.base : Theme.grey.base
        color: page.unlocked ? Theme.violet.shade : Theme.grey.shade
        outline: 4.5

        OutlinedText { id: name; anchors.centerIn: parent; width: 464; height: 60; face: Label.Title; size: 42 }
    }
}
