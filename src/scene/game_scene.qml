import QtQuick
import Tarvelon.View
import Tarvelon.Framework
import Tarvelon.Scene

GameScene {
    camera: camera
    screenParticlesController: tapParticles
    sceneEffectsManager: effects
    activeLevelLoader: loader
    cutscenesPlayer: player
    windowsCanvas: windows

    // The world, from back to front.
    Camera {
        id: camera

        Item { id: levels }
        Item { id: behindHero }
        Item { id: heroPlace; x: 540; y: 1545 }
        Item {
            id: actors

            InnerActor { id: inner }
        }
        SceneEffectsManager {
            id: effects

            SceneEffect { effectId: "ray_hold"; reference: "effects/ray_hold.qml"; holder: behindHero; destroyInstancesOnWorldChange: false }
            SceneEffect { effectId: "donate"; reference: "effects/donate.qml" }
            SceneEffect { effectId: "time_warp"; reference: "effects/time_warp.qml" }
            SceneEffect { effectId: "holiness"; reference: "effects/holiness.qml"; holder: behindHero }
            SceneEffect { effectId: "upgrade_focus"; reference: "effects/upgrade_focus.qml" }
            SceneEffect { effectId: "upgrade_sparkles"; reference: "effects/upgrade_sparkles.qml" }
            SceneEffect { effectId: "upgrade_hint"; reference: "effects/upgrade_hint.qml" }
            // These fade out by themselves when the world is left.
            SceneEffect { effectId: "prayer_sunbeams"; reference: "effects/prayer_sunbeams.qml"; holder: behindHero; destroyInstancesOnWorldChange: false }
            SceneEffect { effectId: "prayer_doves"; reference: "effects/prayer_doves.qml"; destroyInstancesOnWorldChange: false }
            SceneEffect { effectId: "prayer_blossoms"; reference: "effects/prayer_blossoms.qml"; destroyInstancesOnWorldChange: false }
            SceneEffect { effectId: "prayer_lanterns"; reference: "effects/prayer_lanterns.qml"; holder: behindHero; destroyInstancesOnWorldChange: false }
        }
        ScreenParticlesController { id: tapParticles }

        Preloader {
            id: heaven
            place: "heaven"
            distance: rig.distance
            y: -rig.flightLength
            mote: "art/kit/sparkle.svg"
        }
        Preloader {
            id: space
            place: "space"
            distance: rig.distance
            y: -rig.flightLength
            mote: "art/kit/sparkle.svg"
        }
        Preloader { id: hell; place: "hell"; distance: rig.distance; y: rig.flightLength; mote: "art/scene/ember.svg" }
        Preloader { id: water; place: "water"; distance: rig.distance; y: rig.flightLength; mote: "art/scene/bubble.svg" }
    }

    DoubleIncomeActivator { objectName: "tapSurface"; anchors.fill: parent }
    CutSceneClouds { id: clouds }
    EventDoors { id: doors }
    WindowsCanvas { id: windows; anchors.fill: parent }

    CameraRig { id: rig; camera: camera; zoomFactor: fit.zoomFactor }
    HeightScalingCamera { id: fit; camera: camera; max_aspect: 2.34 }
    ActiveLevelLoader { id: loader; levelsRoot: levels; mainCharacterHolder: heroPlace }
    FirstTimeGameInitializer { worldId: 0; introCutsceneId: "w0_intro" }
    WorldSwitchingController {
        cameraAnimator: rig
        eventLoadingAnimator: doors.animator
        activeLevelLoader: loader
        heavenWorldPreloader: heaven
        hellWorldPreloader: hell
        waterWorldPreloader: water
        spaceWorldPreloader: space
    }
    CutscenesPlayer {
        id: player
        activeLevelLoader: loader
        sceneEffectsManager: effects
        innerActor: inner
        actorsRoot: actors
        clouds: clouds
        camera: fit
    }
    SceneEventsActivator { effectsManager: effects }
    UpgradeEffectsManager {
        sceneEffectsManager: effects
        activeLevelLoader: loader
        focusOnUpgradeStagedEffect: "upgrade_focus"
        commonStagedUpgradeEffect: "upgrade_sparkles"
        glowingDuration: 1.2
        glowingCurve: Curve { keys: [Qt.point(0, 1), Qt.point(0.15, 0.75), Qt.point(0.5, 0.3), Qt.point(1.2, 0)] }
    }
}
