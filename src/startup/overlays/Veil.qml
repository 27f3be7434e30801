import QtQuick
import Tarvelon.Framework
import Tarvelon.Ui

// A backdrop for the boot screen's questions, which leaves the logo above them bright.
Backdrop {
    gradient: Gradient {
        GradientStop { position: 0.28; color: Qt.alpha(Theme.night.shade, 0) }
        GradientStop { position: 0.5; color: Theme.dimmer }
    }
}
