import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A heavenly prayer's effect that fades its children in and out.
HeavenlyPrayerEffect {
    id: weather

    soundEvent: "boost_loop"
    animator: Animator {
        Clip { name: "Intro"; Fade { target: weather; from: 0; to: 1; duration: 1000 } }
        Clip { name: "Finish"; trigger: "Finish"; Fade { target: weather; to: 0; duration: 1150 } }
    }
}
