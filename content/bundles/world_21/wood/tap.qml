import Tarvelon.Scene

TapSparks { picture: Qt.resolvedUrl("tap.svg") }
