import QtQuick
import Tarvelon.View
import Tarvelon.Ui

StartNewEventPopup {
    eventGraphics: picture.image
    goToEventButton: go
    eventName: heading
    eventDesc: story
    eventTimer: timer

    Panel {
        titleKey: "event_new_title"
        crest: "event"

        EventPicture {
            id: picture
            Countdown {
                id: timer
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                icon: "clock"
                size: 38
            }
        }
        HeadingText { id: heading; width: parent.width; height: 92; size: 58; verticalAlign: Qt.AlignBottom }
        BodyText { id: story; width: parent.width }
        PushButton { id: go; width: 460; key: "event_go" }
    }
}
