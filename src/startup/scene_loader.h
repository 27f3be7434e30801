#pragma once

#include <optional>

#include "engine/container.h"
#include "engine/task.h"
#include "view/stage.h"

namespace tarvelon {

/// Puts the game scene on the stage, with a context of its own that ends with it.
class SceneLoader {
public:
    SceneLoader(Stage& stage, Container& project) : _stage(stage), _project(project) {}
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    /// Loads or reloads the scene in the next frame, so that whoever asks may be a part of the old one.
    void LoadGameScene();
    bool IsLoading() const { return _loading.IsBusy(); }

private:
    Task<> Load();
    void Unload();

    Stage& _stage;
    Container& _project;
    std::optional<Container> _context;
    TaskScope _loading;
};

}  // namespace tarvelon
