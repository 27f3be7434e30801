#pragma once

#include <QString>
#include <filesystem>

#include "bench/bench.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/game_window.h"
#include "startup/game.h"
#include "support/scratch_folder.h"

namespace tarvelon::bench {

/// A program that was built beside this one.
QString Program(const char* name);

/// Has the driver play a new game in `folder`, far into it unless `isQuick`.
void PlayLateSave(const std::filesystem::path& folder, bool isQuick);

/// A copy of the late save whose player has left a moment ago, so that no welcome-back popup covers the main screen.
class RecentSave {
public:
    explicit RecentSave(const Setup& setup);

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    ScratchFolder _folder;
};

/// The real program in its window on a recent save, as its `main` runs it.
struct WindowedGame {
    explicit WindowedGame(const Setup& setup);

    const RecentSave save;
    const DataFolder folder;
    DesktopDevice device;
    GameWindow window;
    const Game game;
};

}  // namespace tarvelon::bench
