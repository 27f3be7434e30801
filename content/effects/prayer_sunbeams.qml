import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// Warm beams slant across the level, with gold dust in them.
PrayerWeather {
    Pulse { fade: 0.45; period: 3.6; Art { source: "sunbeams.svg" } }
    Spin { x: 60; y: -20; period: 40; Art { source: "sun.svg" } }
    Sparkles { y: 100; width: 1080; height: 1400; prewarm: true; rate: 10; life: 2.6; speed: 70; angle: 60; size: 90 }
}
