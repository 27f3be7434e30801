import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// A flight of doves crosses the sky and drops a feather now and then.
PrayerWeather {
    Repeater {
        model: 7

        Travel {
            id: flight

            required property int index

            x: -320
            y: 520 + index * 430 % 520
            dx: 1720
            dy: -260
            period: 7 + index % 3
            phase: index * 0.37

            Drift {
                dy: -26
                period: 0.7
                phase: flight.index * 0.3

                Item {
                    scale: 1 - flight.index % 3 * 0.17

                    Sway { x: 8; y: -8; angle: -20; period: 0.7; phase: flight.index * 0.3; Art { source: "dove_far_wing.svg" } }
                    Art { source: "dove.svg" }
                    Sway { x: 4; angle: 26; period: 0.7; phase: flight.index * 0.3; Art { source: "dove_wing.svg" } }
                }
            }
        }
    }
    Particles { y: 400; width: 1080; height: 600; source: "feather.svg"; rate: 2.5; life: 4.5; speed: 130; angle: 85; spread: 50; spin: 80; size: 46 }
    Sparkles { y: 300; width: 1080; height: 700; rate: 5 }
}
