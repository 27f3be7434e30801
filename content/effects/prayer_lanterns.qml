import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Evening falls, and paper lanterns go up.
PrayerWeather {
    Art { source: "night.svg"; opacity: 0.75 }
    Particles { x: -150; y: 500; width: 1380; height: 700; source: "sky_lantern.svg"; prewarm: true; rate: 2; life: 7; speed: 70; spread: 20; size: 150; endSize: 90 }
    Particles { x: -150; y: 1100; width: 1380; height: 800; source: "sky_lantern.svg"; prewarm: true; rate: 1; life: 8; speed: 140; spread: 16; spin: 1.5; size: 300; endSize: 190 }
}
