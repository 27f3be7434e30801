import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Ui

// Gives the button that holds it the game's click.
ButtonClickSoundEmitter {
    soundIds: ["click_1", "click_2", "click_3"]
}
