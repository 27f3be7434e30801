import QtQuick
import Tarvelon.Ui

ChapterProgressSection {
    width: 500
    // Narrow enough that the inner side columns keep clear of it on the narrowest screens.
    scale: 0.9
    height: body.visible ? 124 : 0
    chapterProgressRoot: body
    campaignName: name
    chapterNumber: number
    chapterProgressFill: bar
    chapterProgressText: bar.label
    chapterProgressCompleated: done
    chapterAnimator: Beckon { target: prize }

    Item {
        id: body

        TitleText { id: name; x: 10; width: 480; height: 64; size: 50 }
        Plate { x: 34; y: 68; width: 440; height: 52; topColor: Theme.gold.light; color: Theme.gold.base; outline: 4; shadow: 6 }
        Bar { id: bar; x: 62; y: 75; width: 400; height: 38; hue: done.visible ? Theme.gold : Theme.green }
        OutlinedText { id: done; anchors.centerIn: bar; width: 320; size: 28; key: "completed" }
        Disc { x: 8; y: 60; size: 68; hue: Theme.teal; OutlinedText { id: number; anchors.centerIn: parent; width: 46; size: 34 } }
        Icon { id: prize; x: 426; y: 50; size: 82; name: "present" }
    }
}
