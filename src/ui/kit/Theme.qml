pragma Singleton
import QtQuick

// The palette, type sizes and measures of the interface, in canvas units.
// A singleton that imported its own module would depend on itself.
QtObject {
    readonly property Ramp gold: Ramp { name: "gold"; light: "#FFEFA6"; base: "#FFC94A"; shade: "#E08E2B"; edge: "#7A4634" }
    readonly property Ramp cream: Ramp { name: "cream"; light: "#FFFDF4"; base: "#FFF1D2"; shade: "#EBCB9C"; edge: "#74432F" }
    readonly property Ramp green: Ramp { name: "green"; light: "#A6E85F"; base: "#5FC23F"; shade: "#35862F"; edge: "#3D6236" }
    readonly property Ramp blue: Ramp { name: "blue"; light: "#8ADCFF"; base: "#3FA4F0"; shade: "#2668BD"; edge: "#34508B" }
    readonly property Ramp red: Ramp { name: "red"; light: "#FF9C86"; base: "#F2574F"; shade: "#B5303F"; edge: "#802E40" }
    readonly property Ramp grey: Ramp { name: "grey"; light: "#D9D3D6"; base: "#ADA4AD"; shade: "#7D7280"; edge: "#695666" }
    readonly property Ramp violet: Ramp { name: "violet"; light: "#B9A2F0"; base: "#7E66C8"; shade: "#4F3D94"; edge: "#2A2157" }
    readonly property Ramp night: Ramp { name: "night"; light: "#5B4A9E"; base: "#3D3178"; shade: "#2A2157"; edge: "#2A2157" }
    readonly property Ramp teal: Ramp { name: "teal"; light: "#6FD6CB"; base: "#2FA5AC"; shade: "#1F6F86"; edge: "#344E63" }
    readonly property Ramp rose: Ramp { name: "rose"; light: "#FFD0CB"; base: "#F59AA8"; shade: "#C4628C"; edge: "#874766" }
    readonly property Ramp wood: Ramp { name: "wood"; light: "#D9A068"; base: "#A96B42"; shade: "#74432F"; edge: "#4A2C40" }
    readonly property Ramp leaf: Ramp { name: "leaf"; light: "#C9E475"; base: "#7FBF58"; shade: "#3F8B5E"; edge: "#3D6236" }

    readonly property color ink: "#4A2C40"
    readonly property color fadedInk: "#6B5A6A"
    readonly property color white: "#FFFFFF"
    readonly property color glow: "#FFF3B8"
    readonly property color dimmer: "#9E2A2157"
    readonly property color deepDimmer: "#F02A2157"
    readonly property color shadow: "#384A2C40"
    readonly property color lockedPaper: "#E6D8C6"

    readonly property int titleSize: 76
    readonly property int headingSize: 44
    readonly property int priceSize: 42
    readonly property int bodySize: 36
    readonly property int labelSize: 30
    readonly property int smallSize: 26

    readonly property int gap: 24
    readonly property int radius: 30
    readonly property int pressDepth: 10
}
