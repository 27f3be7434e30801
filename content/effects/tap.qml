import Tarvelon.Scene

// For a chapter that has no sparks of its own.
TapSparks { picture: "art/icons/mote.svg" }
