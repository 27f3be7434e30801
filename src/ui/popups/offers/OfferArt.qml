import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// The framed picture at the head of an offer.
Sprite {
    width: parent.width
    height: width * 512 / 772
}
