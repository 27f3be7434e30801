import QtQuick
import Tarvelon.View
import Tarvelon.Ui

// Take it as it is, or twice over.
AdChoice {
    decline.hue: Theme.gold
    decline.key: "take"
    watch.key: "take_double"
    free.key: "take_double"
}
