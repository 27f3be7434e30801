#pragma once

#include "scene/level/actor_controller.h"
#include "scene/level/cut_scene_actor.h"
#include "scene/level/scene_prayer.h"

namespace tarvelon {

/// The root of a chapter's scenery, and the cut-scene actor "scene".
class LevelView : public CutSceneActor {
    Q_OBJECT
    QML_ELEMENT

public:
    using CutSceneActor::CutSceneActor;

    LevelActorsManager& Actors() { return *_actors; }
    /// The actor with this objectName, at any depth; "a/b" is the b inside a. Null when there is none.
    CutSceneActor* FindSubActor(std::string_view path) const;

protected:
    void componentComplete() override;

private:
    std::optional<LevelActorsManager> _actors;
};

/// The root of a campaign's hero, with its origin at the feet, and the cut-scene actor "hero".
class HeroView : public CutSceneActor {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXTS(prayingStates)
    TARVELON_TEXTS(idleStates)

public:
    explicit HeroView(QQuickItem* parent = nullptr);

    actor_controller& Character() { return *_character; }
    const HeroScenePrayer& Prayer() const { return *_prayer; }

protected:
    void componentComplete() override;

private:
    std::optional<actor_controller> _character;
    HeroScenePrayer* _prayer;
};

}  // namespace tarvelon
