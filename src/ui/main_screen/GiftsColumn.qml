import QtQuick
import Tarvelon.Ui

// What comes free: the guardian, the doublings, and the gifts that drop in.
Item {
    property alias doubleTapButton: doubleTap
    property alias doublePassiveButton: doublePassive

    property alias middleLeft: column.middleLeft
    property alias middleBottom: column.middleBottom

    height: parent.height

    SideColumn {
        id: column

        SideButton {
            id: guardian

            RingBar { id: gathered; anchors.centerIn: parent; width: 114 }
            Icon { id: angel; anchors.centerIn: parent; size: 104; name: "guardian" }
            Tag { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 108; maxWidth: 138; size: 23; icon: "mote" }
        }
        SideButton { id: doublePassive; hue: Theme.teal; icon: "mote"; badge: "x2"; advertised: true }
        SideButton { id: doubleTap; hue: Theme.teal; icon: "tap"; badge: "x2"; advertised: true }
        SideButton {
            id: prayer
            hue: Theme.night
            visible: false

            PrayersButtonStyleSetter { id: style; icon: prayer.image; timerBack: prayer.timer.plate }
        }
        SideButton { id: present; hue: Theme.rose; icon: "present"; CountBubble { reach: 0.14 } }
        SideButton { id: income; hue: Theme.violet; icon: "bell"; advertised: true }
        SideButton { id: gold; icon: "coin"; advertised: true }
        SideButton { id: wheel; hue: Theme.green; icon: "wheel"; advertised: true }
    }

    GuardianSection {
        angelGuardianBtn: guardian
        angelGuardianFill: gathered
        angelGuardianValue: amount.label
        angelGuardianActiveAnimator: Beckon { target: angel }
    }
    HeavenlyPrayerSection { heavenlyPrayersBtn: prayer; styleSetter: style; heavenlyPrayersBtnTimer: prayer.timer }
    GiftsSection { presentBtn: present; prayForAdsBtn: income; goldForAdsBtn: gold; boosterForAdsBtn: wheel }
}
