import QtQuick
import Tarvelon.View
import Tarvelon.Scene

CutSceneActor {
    x: 850; y: 1640
    animator: PuppetAnimator { id: moves; figure: figure }
    Puppet { id: figure; size: 0.74; neck: -200; head: Art { source: "head.svg" } }
}
