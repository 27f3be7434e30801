/*
 * Adds up play time per chapter from repeated samples and prints it as a table. Each `Observe`
 * measures from `_lastObserved`, which `Resume` moves forward so that time away is not booked as
 * play. Call `Resume` before the first sample, and `NoteBreak` only after a sample, since it needs
 * a chapter to count the visit for.
 */
#include "driver/autoplay/pacing.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "driver/autoplay/errands.h"
#include "driver/screen.h"
#include "engine/engine.h"

namespace tarvelon {

void Pacing::Observe() {
    const auto& world = screen::Service<ICurrentWorldDataProvider>();
    const double now = engine::UnscaledTime();
    const double played = now - std::exchange(_lastObserved, now);
    _elapsed += played;

    const int levels = world.CurrentWorldState().TotalUpgradesLevel();
    // A lower total counts as progress too, as when a new world starts again from few levels.
    const bool hasProgressed = std::exchange(_levels, levels) != levels;
    _playedWithoutProgress = hasProgressed ? 0 : _playedWithoutProgress + played;
    _saving = hasProgressed || errands::UpgradesOnSale().empty() ? 0 : _saving + played;

    // Compares with the latest entry only, so coming back to an earlier chapter starts a second
    // row.
    if (_chapters.empty() || _chapters.back().world != world.CurrentWorldId() ||
        _chapters.back().index != world.CurrentChapterId()) {
        _chapters.push_back({world.CurrentWorldId(), world.CurrentChapterId()});
    }
    Chapter& chapter = _chapters.back();
    chapter.playedSeconds += played;
    chapter.doneAtSeconds = _elapsed;
    chapter.longestSaving = std::max(chapter.longestSaving, _saving);
    chapter.largestBalance = std::max(chapter.largestBalance, world.CurrentIncome());
}

void Pacing::Resume() {
    _lastObserved = engine::UnscaledTime();
}

void Pacing::NoteBreak(double seconds) {
    // Breaks enter the elapsed time but not the chapter's played seconds.
    _elapsed += seconds;
    Resume();
    ++_chapters.back().visits;
}

std::string Pacing::Report() const {
    std::string table =
        "| world | chapter | visits | minutes played | done on day | longest saving up, s | largest balance |\n"
        "|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const Chapter& chapter : _chapters) {
        if (chapter.longestSaving > 0) {
            table += fmt::format("| {} | {} | {} | {:.0f} | {:.1f} | {:.0f} | {:.0e} |\n", chapter.world,
                                 chapter.index + 1, chapter.visits, chapter.playedSeconds / 60,
                                 chapter.doneAtSeconds / 86400, chapter.longestSaving, chapter.largestBalance);
        }
    }
    return table;
}

}  // namespace tarvelon
