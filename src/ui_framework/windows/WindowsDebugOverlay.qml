import QtQuick
import Tarvelon.View
import Tarvelon.Framework

UIServiceDebugger {
    popupsCount: popups
    screensCount: screens
    // Its measures are pixels of a window of half the design size.
    scale: 2

    Label { id: popups; x: 100; y: 50; width: 150; height: 50; minSize: 10; color: "red" }
    Label { id: screens; x: 100; y: 100; width: 150; height: 50; minSize: 10; color: "red" }
    Button {
        x: 100
        y: 150
        width: 150
        height: 100

        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5 }
        Label { anchors.centerIn: parent; text: "Test"; color: "red" }
    }
}
