#pragma once

#include <string>

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

enum class CutSceneState { None = 0, Loading = 1, Ready = 2, Playing = 3 };

/// Asks the scene's player for cut-scenes, and is the gate at which offers, hints and input wait while one is on.
/// Only the player's two notifications lead out of loading and playing.
class ICutscenesService : public Interface {
public:
    Event<const std::string&> PreloadCutsceneRequest;
    Event<const std::string&> StartCutsceneRequest;
    Event<const std::string&> CutsceneFinished;

    virtual CutSceneState CurrentState() const = 0;
    bool IsCutSceneRunning() const { return CurrentState() == CutSceneState::Playing; }
    bool IsCutSceneRunningOrLoading() const { return CurrentState() != CutSceneState::None; }

    /// Looks again at what is left to play, after the world's record was replaced.
    virtual void Reset() = 0;

    /// A cut-scene counts as played from the moment it starts.
    virtual bool IsCutsceneFinished(std::string_view cutsceneId) const = 0;
    virtual void SetCutscenePlayed(const std::string& cutsceneId) = 0;

    virtual void NotifyCurrentCutsceneLoaded() = 0;
    virtual void NotifyCutsceneFinished(std::string cutsceneId) = 0;
};

}  // namespace tarvelon
