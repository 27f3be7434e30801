/*
 * Drives one `LeaderboardGenerator` from text fields and reports in a text output. `CreateNew`,
 * `Load` or `LoadFromBuffer` has to supply the generator before the other commands do more than
 * complain. `Serialize` stores the state under the key that `Load` reads, and both ways of loading
 * end in `Resume`. Refusals go through `Require`, which prints the complaint and lets the command
 * stop.
 */
#include "ui/dormant/leaderboards_demo.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/numbers.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr int Actors = 50;
constexpr int MaxScore = 100'000;
constexpr auto SaveKey = "temp_save_event_data_key";
constexpr auto NoLeaderboard = "Create or load a leaderboard first.";

// The player's row shows the final rank in place of an id, as in "3:  Player : 1200 FINAL_RANK:
// 2".
std::string RowText(const LeaderboardUserRecord& row) {
    if (row.IsPlayer()) {
        return fmt::format("{}:  Player : {} FINAL_RANK: {}", row.Rank, row.Score, row.FinalRank);
    }
    return fmt::format("{}: {} : {} ", row.Rank, row.Id, row.Score);
}

}  // namespace

void LeaderboardsDemo::Construct(LeaderboardsModelsRegistry& registry, IPreferences& preferences) {
    _registry = &registry;
    _preferences = &preferences;
}

void LeaderboardsDemo::CreateNew() {
    const LeaderboardTemplate* model = _registry->GetLeaderboardModel(_eventId);
    const auto start = ParseNumber<double>(_serverTime->Text());
    const auto seconds = ParseNumber<double>(_duration->Text());
    // The `&&` stops at the first failure, so only one complaint is printed, and the pointer and
    // both numbers are dereferenced only after their tests. An empty `seconds` compares as less
    // than 0.0, so text that is no number fails the same test as a duration of 0.
    if (Require(model, "This event has no template.") &&
        Require(start && seconds > 0.0, "The time must be a number, and the duration above 0.")) {
        _generator = std::make_unique<LeaderboardGenerator>(*start, *seconds, MaxScore, *model, Actors, Actors);
    }
}

void LeaderboardsDemo::Process() {
    const auto time = ParseNumber<double>(_serverTime->Text());
    const auto score = ParseNumber<int>(_playerScore->Text());
    if (Require(_generator != nullptr, NoLeaderboard) &&
        Require(time && score, "The time and the score must be numbers.")) {
        // The generator takes the score before the time, the reverse of the order in which they
        // are read above.
        _generator->Process(*score, *time);
    }
}

void LeaderboardsDemo::PrintRows() {
    if (Require(_generator != nullptr, NoLeaderboard)) {
        const ILeaderboard& leaderboard = _generator->GetLeaderboard();
        for (int i = 0; i < leaderboard.RecordsCount(); ++i) {
            Print(RowText(leaderboard.GetRecord(i)));
        }
    }
}

void LeaderboardsDemo::Serialize() {
    if (Require(_generator != nullptr, NoLeaderboard)) {
        const std::string json = _generator->Serialize();
        // This replaces the whole output, whereas `Print` appends. The JSON therefore stands alone
        // and can be copied for `LoadFromBuffer`; only a failure to store adds a line after it.
        SetOutput(json + '\n');
        Require(SaveText(*_preferences, SaveKey, json), "It could not be stored.");
    }
}

void LeaderboardsDemo::Load() {
    Resume(_preferences->GetString(SaveKey));
}

void LeaderboardsDemo::LoadFromBuffer() {
    Resume(QGuiApplication::clipboard()->text().toStdString());
}

void LeaderboardsDemo::Resume(std::string_view json) {
    // Empty text never reaches the parser and is refused like text that it rejects.
    auto loaded = json.empty() ? nullptr : LeaderboardGenerator::ParseFromJson(json, *_registry);
    if (Require(loaded != nullptr, "That is not a saved leaderboard.")) {
        // The generator is replaced only once the new one exists, so a failed load keeps the
        // current leaderboard.
        _generator = std::move(loaded);
    }
}

// Hands the condition back unchanged, so that tests can be chained with `&&` and used in an `if`.
bool LeaderboardsDemo::Require(bool condition, std::string_view complaint) {
    if (!condition) {
        Print(complaint);
    }
    return condition;
}

}  // namespace tarvelon

#include "moc_leaderboards_demo.cpp"
