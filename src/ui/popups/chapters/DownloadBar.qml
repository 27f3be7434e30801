import QtQuick
import Tarvelon.View
import Tarvelon.Ui

WorldDownload {
    downloadProgressFill: bar
    downloadProgressPrecent: bar.label
    width: 620
    height: 124
    visible: false

    Label { width: parent.width; height: 52; color: Theme.blue.shade; key: "world_downloading" }
    Bar { id: bar; y: 56; width: parent.width; height: 54; hue: Theme.blue }
}
