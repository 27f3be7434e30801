import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// A tag that counts down on the game clock, and shows only while it does.
ButtonTimer {
    property alias color: tag.color
    property alias icon: tag.icon
    property alias size: tag.size
    property alias plate: tag

    width: tag.width
    height: tag.height
    timerRoot: tag
    timerText: tag.label

    Tag { id: tag; width: size * (icon ? 7.6 : 6); maxWidth: width; visible: false }
}
