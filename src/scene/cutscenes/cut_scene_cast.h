#pragma once

#include <QPointer>
#include <map>

#include "scene/level/active_level_loader.h"

namespace tarvelon {

struct CutSceneActorAction;

/// The actors that are bound to their ids for a cut-scene, and what an action does to one. It owns the guests that
/// it loads from templates, and never releases anyone else.
class CutSceneCast {
public:
    static constexpr std::string_view HeroActorId = "hero";
    static constexpr std::string_view InnerActorId = "inner";
    static constexpr std::string_view SceneActorId = "scene";
    static constexpr std::string_view SceneSubActorIdStart = "scene/";
    static constexpr std::string_view ActorBindToInnerAnimationKey = "bind";
    static constexpr std::string_view ActorUnbindFromInnerAnimationKey = "unbind";
    static constexpr std::string_view ActorResetPosAnimationKey = "reset";
    static constexpr std::string_view ActorKeepLoadedAnimationKey = "keep_loaded";
    static constexpr std::string_view ActorUnloadAnimationKey = "unload";
    static constexpr std::string_view ActorSetViewAnimationKeyPrefix = "view:";

    CutSceneCast(ActiveLevelLoader& loader, CutSceneActor& innerActor, QQuickItem& actorsRoot);

    /// Binds the id unless it is bound; a guest arrives hidden. What cannot be found or loaded is logged.
    void LoadCutsceneActor(const std::string& actorId);
    /// False when the actor is not bound. With `awaited`, a clip that ends is waited for.
    bool PlayActorAction(const CutSceneActorAction& action, bool awaited);
    /// Leaves a newly loaded level as an exit action of an earlier cut-scene left it.
    void Restore(const CutSceneActorAction& exitAction);

    void StopAwaiting() { _awaited.clear(); }
    bool HasAwaited() const { return !_awaited.empty(); }
    bool IsAnyAwaitedPlaying() const;
    /// Of the clips that the actors on show are in.
    double LongestClipLength() const;

    /// Ends a cut-scene: only those who are kept stay bound.
    void Dismiss();
    /// Ends a world: nobody does.
    void DismissAll();

private:
    struct Role {
        QPointer<CutSceneActor> actor;
        bool isGuest = false;
        QPointer<QQuickItem> homeParent;
        QPointF home;
    };

    CutSceneActor* FindResident(const std::string& actorId) const;
    CutSceneActor* LoadGuest(const std::string& reference) const;
    bool ApplyKeyword(const Role& role, const CutSceneActorAction& action);
    void Release(const Role& role) const;

    ActiveLevelLoader& _loader;
    CutSceneActor& _innerActor;
    QQuickItem& _actorsRoot;
    std::map<std::string, Role, std::less<>> _activeActors;
    std::vector<QPointer<CutSceneActor>> _awaited;
};

}  // namespace tarvelon
