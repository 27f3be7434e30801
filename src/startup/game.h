#pragma once

#include <memory>

#include "engine/engine.h"
#include "platform/device.h"
#include "startup/data_folder.h"
#include "startup/scene_loader.h"
#include "startup/settings.h"
#include "startup/tap_saves.h"
#include "view/stage.h"

namespace tarvelon {

struct GameContent;

/// One run of the whole game, the same in a window and in the driver. Made, it shows the boot screen; whoever owns the
/// window then steps `engine::Loop()`. Its end counts as a pause, and so saves.
class Game {
public:
    struct Traits {
        std::uint64_t seed = 0;
        bool hasSound = true;
        /// Whether large drawings are kept in the data folder, to be read back at the next start.
        bool keepsDrawings = false;
    };

    /// Throws `std::runtime_error` with a sentence for the player when it cannot start.
    Game(const DataFolder& folder, const Settings& settings, Device& device, QQuickWindow& window, Traits traits);
    ~Game();

    /// Whether a real request is in flight.
    bool IsWaitingForNetwork();

private:
    struct LogFile {
        explicit LogFile(const DataFolder& folder);
        ~LogFile();
    };

    void ListenForRequests(Device& device);

    LogFile _log;
    Engine _engine;
    std::unique_ptr<GameContent> _content;
    Container _project{&_engine.Ports()};
    FolderAssets _assets;
    std::optional<TapSaves> _tapSaves;
    std::optional<Stage> _stage;
    std::optional<SceneLoader> _scenes;
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
