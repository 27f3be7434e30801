import QtQuick
import Tarvelon.View
import Tarvelon.Ui

CampaignUIButton {
    id: tab
    button: press
    icon: disc.image
    progressFill: ring
    width: 152
    height: 152

    RingBar { id: ring }
    Button {
        id: press
        objectName: "campaignUIButtons"
        anchors.fill: parent

        Disc {
            id: disc
            anchors.centerIn: parent
            size: 118
            scale: press.down ? 0.92 : 1
            hue: tab.isLocked ? Theme.grey : tab.isSelected ? Theme.gold : Theme.violet
            image.grey: tab.isLocked
        }
        ClickSound {}
    }
    Icon { x: 94; y: 90; name: "lock"; size: 62; visible: tab.isLocked }
}
