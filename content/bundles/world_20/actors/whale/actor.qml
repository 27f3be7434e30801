import QtQuick
import Tarvelon.View
import Tarvelon.Scene

CutSceneActor {
    x: 800; y: 1690
    animator: PuppetAnimator { id: moves; figure: figure }
    Puppet { id: figure; size: 0.6; neck: -200; head: Art { source: "head.svg" } }
}
