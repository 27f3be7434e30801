import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Blossom snows down over everything.
PrayerWeather {
    Particles {
        x: -380
        y: -300
        width: 1640
        height: 1500
        source: "petal.svg"
        colors: ["#FFFFFF", "#FFE3EC", "#FFF3E0"]
        prewarm: true
        rate: 14
        life: 4
        speed: 250
        angle: 68
        spread: 30
        spin: 160
        size: 40
    }
    Particles { x: -380; y: -300; width: 1640; height: 1300; source: "blossom.svg"; prewarm: true; rate: 4; life: 5; speed: 200; angle: 72; spread: 20; spin: 70; size: 78 }
}
