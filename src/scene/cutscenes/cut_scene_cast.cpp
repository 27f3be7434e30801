/*
 * Binds the actor ids of a cutscene to actors and plays actions on them. Residents already exist,
 * while guests are instantiated from a template. Each binding records the actor's parent and
 * position, so that keywords and `Release` can undo a move. `LoadCutsceneActor` must come before
 * `PlayActorAction`, which answers false for an unbound id. `Dismiss` and `DismissAll` end
 * bindings and destroy the guests they release.
 */
#include "scene/cutscenes/cut_scene_cast.h"

#include "core/cutscenes/cut_scene_model.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

bool IsResidentId(std::string_view actorId) {
    return actorId == CutSceneCast::HeroActorId || actorId == CutSceneCast::InnerActorId ||
           actorId == CutSceneCast::SceneActorId || actorId.starts_with(CutSceneCast::SceneSubActorIdStart);
}

}  // namespace

CutSceneCast::CutSceneCast(ActiveLevelLoader& loader, CutSceneActor& innerActor, QQuickItem& actorsRoot)
    : _loader(loader), _innerActor(innerActor), _actorsRoot(actorsRoot) {}

void CutSceneCast::LoadCutsceneActor(const std::string& actorId) {
    // The entry stays even when loading fails, without an actor, so a later call tries again. Once
    // an actor is bound, further calls return early and its recorded home is not replaced by a
    // place it was moved to since.
    Role& role = _activeActors[actorId];
    if (role.actor) {
        return;
    }
    const bool isGuest = !IsResidentId(actorId);
    if (CutSceneActor* actor = isGuest ? LoadGuest(actorId) : FindResident(actorId)) {
        role = {actor, isGuest, actor->parentItem(), actor->position()};
    }
}

CutSceneActor* CutSceneCast::FindResident(const std::string& actorId) const {
    if (actorId == HeroActorId) {
        return _loader.HeroCutSceneActor();
    }
    if (actorId == InnerActorId) {
        return &_innerActor;
    }
    if (actorId == SceneActorId) {
        return _loader.CurrentSceneCutSceneActor();
    }
    CutSceneActor* resident = _loader.FindSubActor(actorId.substr(SceneSubActorIdStart.size()));
    if (!resident) {
        log::Error("Cannot find scene subactor with id {}!", actorId);
    }
    return resident;
}

CutSceneActor* CutSceneCast::LoadGuest(const std::string& reference) const {
    try {
        return Instantiate<CutSceneActor>(reference, &_actorsRoot);
    } catch (const TemplateError& failure) {
        log::Error("Cannot load actor {} view due to {}!", reference, failure.what());
        return nullptr;
    }
}

bool CutSceneCast::PlayActorAction(const CutSceneActorAction& action, bool awaited) {
    const auto bound = _activeActors.find(action.ActorId);
    if (bound == _activeActors.end() || !bound->second.actor) {
        return false;
    }
    CutSceneActor& actor = *bound->second.actor;
    actor.setVisible(action.Visible);
    // Keywords are tried before clips, so they never reach the animator as clip names.
    if (action.ActorAnimation.empty() || ApplyKeyword(bound->second, action)) {
        return true;
    }
    actor.RunAnimationClip(action.ActorAnimation);
    const Clip* clip = actor.Animator() ? actor.Animator()->FindClip(action.ActorAnimation) : nullptr;
    // A looping clip could keep `IsAnyAwaitedPlaying` true without end, so only clips that finish
    // are waited for.
    if (awaited && clip && !clip->Loop()) {
        _awaited.emplace_back(&actor);
    }
    return true;
}

bool CutSceneCast::ApplyKeyword(const Role& role, const CutSceneActorAction& action) {
    const std::string_view word = action.ActorAnimation;
    CutSceneActor& actor = *role.actor;
    if (word == ActorBindToInnerAnimationKey) {
        MoveUnder(actor, &_innerActor);
    } else if (word == ActorUnbindFromInnerAnimationKey) {
        MoveUnder(actor, role.homeParent);
    } else if (word == ActorResetPosAnimationKey) {
        // `home` is in the coordinates of the first parent and has to be converted to those of the
        // current one. With these parents at x 100 and 60 in a common unscaled space, a home x of
        // 10 becomes 50.
        actor.setPosition(role.homeParent->mapToItem(actor.parentItem(), role.home));
    } else if (word == ActorKeepLoadedAnimationKey || word == ActorUnloadAnimationKey) {
        actor.KeepActor(word == ActorKeepLoadedAnimationKey);
    } else if (word.starts_with(ActorSetViewAnimationKeyPrefix)) {
        _loader.SetSceneActorView(action.ActorId, word.substr(ActorSetViewAnimationKeyPrefix.size()));
    } else {
        return false;
    }
    return true;
}

// A guest is loaded here only when it is to be kept; for another that is unbound,
// `PlayActorAction` does nothing. A guest's set-view word goes straight to the loader, as it needs
// no bound actor.
void CutSceneCast::Restore(const CutSceneActorAction& exitAction) {
    const std::string_view word = exitAction.ActorAnimation;
    if (IsResidentId(exitAction.ActorId) || word == ActorKeepLoadedAnimationKey) {
        LoadCutsceneActor(exitAction.ActorId);
    } else if (word.starts_with(ActorSetViewAnimationKeyPrefix)) {
        _loader.SetSceneActorView(exitAction.ActorId, word.substr(ActorSetViewAnimationKeyPrefix.size()));
        return;
    }
    PlayActorAction(exitAction, false);
}

bool CutSceneCast::IsAnyAwaitedPlaying() const {
    return std::ranges::any_of(_awaited, [](const auto& actor) { return actor && actor->IsPlayingAnimation(); });
}

// Looping clips count too, hidden actors do not, and without any current clip the result is 0.
double CutSceneCast::LongestClipLength() const {
    double longest = 0;
    for (const Role& role : _activeActors | std::views::values) {
        const Animator* animator = role.actor && role.actor->isVisible() ? role.actor->Animator() : nullptr;
        if (animator && animator->CurrentClip()) {
            longest = std::max(longest, animator->CurrentClip()->Length());
        }
    }
    return longest;
}

void CutSceneCast::Dismiss() {
    std::erase_if(_activeActors, [this](const auto& entry) {
        const Role& role = entry.second;
        // Actors marked as kept stay bound whether guest or resident, and so do static guests. A
        // static resident that is not kept loses its binding.
        const bool stays = role.actor && (role.actor->KeepLoaded() || (role.isGuest && role.actor->IsStatic()));
        if (!stays) {
            Release(role);
        }
        return !stays;
    });
}

void CutSceneCast::DismissAll() {
    _innerActor.ResetToDefaultState();
    // The map is emptied before anything is released, so no lookup can meet a destroyed guest.
    // Unlike `Dismiss`, this spares neither kept nor static actors.
    for (const auto& [actorId, role] : std::exchange(_activeActors, {})) {
        Release(role);
    }
}

/// Someone of the level who was left riding on the inner actor goes back where they belong.
void CutSceneCast::Release(const Role& role) const {
    if (role.isGuest) {
        Destroy(role.actor);
    } else if (role.actor && role.actor->parentItem() == &_innerActor) {
        MoveUnder(*role.actor, role.homeParent);
    }
}

}  // namespace tarvelon
