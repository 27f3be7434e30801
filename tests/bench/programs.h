#pragma once

#include <QString>
#include <filesystem>

#include "bench/bench.h"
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

}  // namespace tarvelon::bench
