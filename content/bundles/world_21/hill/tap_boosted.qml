import Tarvelon.Scene

TapSparks { picture: Qt.resolvedUrl("tap_boosted.svg"); boosted: true }
