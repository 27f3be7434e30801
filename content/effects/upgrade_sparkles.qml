import QtQuick
import Tarvelon.View
import Tarvelon.Scene

// The whole level glitters when anything in it has grown.
DisableWithTimeout {
    timeout: 2.8
    soundId: "upgrade_grow"

    Sparkles { y: 500; width: 1080; height: 1100; rate: 26; duration: 1.1; speed: 70; angle: 90; spin: 60; size: 90 }
}
