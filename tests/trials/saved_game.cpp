/*
 * Reads and writes the game's stored records, and finds what progress one save has lost against an
 * earlier one. Records are held as key and value, and a world's text is parsed only when it is
 * asked for. For the comparison each save is turned into a map of named figures, and a figure that
 * is missing or smaller later counts as a loss, unless its world has since begun a newer run.
 */
#include "trials/saved_game.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/numbers.h"
#include "support/scratch_folder.h"

namespace tarvelon {
namespace {

constexpr std::string_view WorldKeyPrefix = "TarvelonWorld_";

/// An event's world is wiped when the event ends.
constexpr int FirstEventWorldId = 100;

/// Figures that only ever grow, by name. Those of a world are named for its run, since a restart begins them anew.
using Gains = std::map<std::string, std::int64_t>;

void AddWorld(Gains& gains, const std::string& key, const TarvelonWorldState& world) {
    const std::string run = fmt::format("{} in run {}: ", key, world.RunIndex);
    gains[key + ": runs"] = world.RunIndex;
    gains[run + "chapter"] = world.CurrentChapter;
    gains[run + "levels"] = world.TotalUpgradesLevel();
    gains[run + "cut-scenes"] = std::ssize(world.PlayedCutSceneIds);
    gains[run + "finish"] = world.IsFinishRewardGathared;
}

// A missing member throws here and is not taken for zero, so a game record without these lists
// ends the comparison.
void AddPossessions(Gains& gains, const nlohmann::json& game) {
    for (const auto& upgrade : game.at("PermanentUpgrades")) {
        gains["TarvelonGameSave: " + upgrade.at("UpgradeId").get<std::string>()] = upgrade.at("Level");
    }
    for (const char* list : {"UnlockedShieldIds", "UnlockedShieldSockets"}) {
        gains[fmt::format("TarvelonGameSave: {}", list)] = std::ssize(game.at(list));
    }
}

// "TarvelonWorld_12" gives 12; a key without the prefix gives null.
std::optional<int> WorldIdOf(std::string_view key) {
    return key.starts_with(WorldKeyPrefix) ? ParseNumber<int>(key.substr(WorldKeyPrefix.size())) : std::nullopt;
}

Gains GainsOf(const SavedGame& save) {
    Gains gains;
    for (const auto& [key, value] : save.records) {
        if (const auto worldId = WorldIdOf(key); worldId && *worldId < FirstEventWorldId) {
            AddWorld(gains, key, *save.World(*worldId));
        } else if (key == "TarvelonGameSave") {
            AddPossessions(gains, nlohmann::json::parse(std::get<std::string>(value)));
        } else if (key == "SessionNumber") {
            gains[key] = std::get<std::int64_t>(value);
        }
    }
    return gains;
}

// "TarvelonWorld_0 in run 2: levels" leads to "TarvelonWorld_0: runs"; if that went from 2 to 3,
// the figure's absence is no loss. A figure without " in run " is kept whole by `substr`, matches
// no run count and gives false. `before.at` finds its entry because `AddWorld` writes the run
// count beside each of the run's figures.
bool IsOfAnEarlierRun(const std::string& figure, const Gains& before, const Gains& after) {
    const std::string runs = figure.substr(0, figure.find(" in run ")) + ": runs";
    return after.contains(runs) && after.at(runs) > before.at(runs);
}

}  // namespace

SavedGame SavedGame::In(const std::filesystem::path& dataFolder) {
    const ScratchFolder copy;
    // SQLite may hold committed changes in `-wal`, and in `-journal` what it needs to undo a
    // broken transaction; a copy without them could be out of date or half written.
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (const std::string name = std::string(FileName) + suffix; exists(dataFolder / name)) {
            WriteFile(copy / name, ReadFile(dataFolder / name));
        }
    }
    SavedGame save;
    PreferencesFile(copy / FileName, PreferencesFile::Sharing::Private).Read([&save](std::string key, auto value) {
        save.records.emplace(std::move(key), std::move(value));
    });
    return save;
}

void SavedGame::WriteTo(const std::filesystem::path& dataFolder) const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        remove(dataFolder / (std::string(FileName) + suffix));
    }
    PreferencesFile file(dataFolder / FileName, PreferencesFile::Sharing::Private);
    file.Atomically([&] {
        for (const auto& [key, value] : records) {
            file.Put(key, value);
        }
    });
}

// Null means that there is no such record. One that is there but holds no text throws.
std::optional<TarvelonWorldState> SavedGame::World(int worldId) const {
    const auto record = records.find(fmt::format("{}{}", WorldKeyPrefix, worldId));
    if (record == records.end()) {
        return std::nullopt;
    }
    return FromJson<TarvelonWorldState>(std::get<std::string>(record->second));
}

// Zero when no world is saved. Event worlds count here, though the comparison of figures leaves
// them out.
double SavedGame::LastPlayed() const {
    double latest = 0;
    for (const auto& [key, value] : records) {
        if (const auto worldId = WorldIdOf(key)) {
            latest = std::max(latest, World(*worldId)->LastProcessTime);
        }
    }
    return latest;
}

std::vector<std::string> SavedGame::LossesSince(const SavedGame& earlier) const {
    const Gains before = GainsOf(earlier);
    const Gains after = GainsOf(*this);
    std::vector<std::string> losses;
    for (const auto& [figure, amount] : before) {
        const bool isKept = after.contains(figure) && after.at(figure) >= amount;
        if (!isKept && !IsOfAnEarlierRun(figure, before, after)) {
            losses.push_back(fmt::format("{} was {}", figure, amount));
        }
    }
    return losses;
}

}  // namespace tarvelon
