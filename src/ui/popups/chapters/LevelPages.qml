import QtQuick
import Tarvelon.View
import Tarvelon.Ui

LevelCarousel {
    id: root
    contentScrollSnap: carousel
    togglesRoot: dots
    prevChapterButton: previous
    nextChapterButton: next
    pageTemplate: ChapterPage { objectName: "chapterUIViews" }
    toggleTemplate: Toggle {
        id: dot
        objectName: "toggles"
        group: oneOn
        width: 60
        height: 60

        Plate {
            anchors.centerIn: parent
            width: dot.isOn || dot.down ? 36 : 24
            height: width
            color: dot.isOn ? Theme.gold.base : Theme.cream.shade
            outline: 3.5
            outlineColor: dot.isOn ? Theme.ink : Theme.wood.light
        }
        ClickSound {}
    }
    width: 860
    height: 572

    ToggleGroup { id: oneOn }
    Carousel { id: carousel; width: parent.width; height: 512; spacing: 30; clip: true }
    DiscButton { id: previous; x: 14; y: 190; size: 96; hue: Theme.violet; icon: "chevron_left" }
    DiscButton { id: next; x: root.width - 110; y: 190; size: 96; hue: Theme.violet; icon: "chevron_right" }
    Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom }
}
