import QtQuick
import Tarvelon.Ui

// The look and the name of a rarity, from 0 for common to 4 for legendary.
QtObject {
    required property int index
    readonly property Ramp hue: [Theme.wood, Theme.green, Theme.blue, Theme.violet, Theme.gold][index]
    readonly property string key: "rarity_" + ["common", "uncommon", "rare", "epic", "legendary"][index]
    readonly property bool shines: index >= 3
}
