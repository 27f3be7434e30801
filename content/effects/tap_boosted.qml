import Tarvelon.Scene

TapSparks { picture: "art/icons/mote.svg"; boosted: true }
