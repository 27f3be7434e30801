import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The heading of one shelf of the shop.
HeadingText {
    width: parent.width
    height: 70
    verticalAlign: Qt.AlignBottom
    color: Theme.violet.shade
}
