#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/state/tarvelon_world_state.h"
#include "platform/storage/preferences_file.h"

namespace tarvelon {

/// A save as it lies on the disk, seen from outside the game.
struct SavedGame {
    static constexpr const char* FileName = "preferences.db";

    /// Reads a copy, so that recovering from a kill is left to the game. Throws `DatabaseError` when the store fails
    /// SQLite's integrity check.
    static SavedGame In(const std::filesystem::path& dataFolder);

    /// Takes the place of the save that is there.
    void WriteTo(const std::filesystem::path& dataFolder) const;

    std::optional<TarvelonWorldState> World(int worldId) const;

    /// The game-clock second of the latest play.
    double LastPlayed() const;

    /// What `earlier` had that no play can take away, and that this save lacks.
    std::vector<std::string> LossesSince(const SavedGame& earlier) const;

    std::map<std::string, PreferencesFile::Value> records;
};

}  // namespace tarvelon
