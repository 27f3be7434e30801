/*
 * Checks the music of the available worlds: a chapter's score must exist and play long enough
 * before it repeats, and chapters heard one after the other must not share a track. CheckMusic
 * runs a MusicRules over the loaded content, which walks the worlds once and puts its faults into
 * the caller's list. Neighbours within a world and from one world to the next are compared during
 * that walk. Episodes and events are only gathered in it and compared afterwards, when their lists
 * are complete.
 */
#include <fmt/format.h>

#include <sstream>

#include "content/content_check.h"

namespace tarvelon {
namespace {

/// A chapter lasts a quarter of an hour or more, so its music must not come round again within a few minutes.
constexpr double ShortestMusicSeconds = 150;

/// How long a score plays before it repeats: its first voice's bars, each as long as the metre, at the tempo. The
/// build refuses a bar or a voice of any other length.
double ScoreSeconds(const std::string& score) {
    std::istringstream lines(score);
    // A score without M: or Q: lines counts as 4/4 at 120 quarters a minute.
    double barInQuarters = 4, quartersPerMinute = 120;
    int voices = 0, bars = 0;
    for (std::string line; std::getline(lines, line);) {
        int top = 0, bottom = 0, beats = 0;
        if (line.starts_with("V:")) {
            ++voices;
        } else if (std::sscanf(line.c_str(), "M:%d/%d", &top, &bottom) == 2) {
            // M:6/8 gives 4.0 * 6 / 8 = 3 quarters to a bar. The 4.0 keeps the division out of
            // whole numbers.
            barInQuarters = 4.0 * top / bottom;
        } else if (std::sscanf(line.c_str(), "Q:%d/%d=%d", &top, &bottom, &beats) == 3) {
            // Q:3/8=60 means sixty beats of three eighths, so 4.0 * 3 / 8 * 60 = 90 quarters a
            // minute.
            quartersPerMinute = 4.0 * top / bottom * beats;
        } else if (voices == 1 && !line.starts_with('%')) {
            // Voices sound together, so only the lines between the first V: and the second add to
            // the length. One '|' stands for one bar.
            bars += static_cast<int>(std::ranges::count(line, '|'));
        }
    }
    // At 4/4 and 120, 40 bars last 40 * 4 * 60 / 120 = 80 s and are too short, while 75 bars reach
    // 150 s. A text without bars gives 0.
    return bars * barInQuarters * 60 / quartersPerMinute;
}

class MusicRules {
public:
    MusicRules(const GameContent& game, const IContent& files, std::vector<std::string>& faults)
        : _game(game), _files(files), _faults(faults) {}

    void Check() const {
        const auto& worlds = _game.Worlds;
        std::vector<const TarvelonWorldModel*> episodes, events;
        for (const int id : worlds.AvailableWorldsIds()) {
            const TarvelonWorldModel& world = *worlds.GetWorldModel(id);
            for (int chapter = 0; chapter < world.ChaptersCount(); ++chapter) {
                RequireLong(world, chapter);
                // For chapter 0 the earlier index is -1, which has no music, so nothing is
                // compared.
                RequireNew(world, chapter - 1, world, chapter);
            }
            if (const auto* next = worlds.GetWorldModel(world.NextWorldId)) {
                RequireNew(world, world.ChaptersCount() - 1, *next, 0);
            }
            if (const auto* main = worlds.GetWorldModel(world.MainWorldIdRequired); main && world.IsExtraWorld()) {
                // An episode is played from the chapter that opens it, or from the one after.
                RequireNew(*main, world.MainWorldChapterIdRequired, world, 0);
                // If the opening chapter has the main world's last track, this index lies past the
                // list and the call does nothing.
                RequireNew(*main, world.MainWorldChapterIdRequired + 1, world, 0);
            }
            if (world.IsEvent() || world.IsExtraWorld()) {
                (world.IsEvent() ? events : episodes).push_back(&world);
            }
        }
        // Episodes and festivals stand side by side in their lists.
        for (const auto* list : {&episodes, &events}) {
            // Starting at 1 pairs each entry with the one before it, and skips a list of one or
            // none.
            for (std::size_t i = 1; i < list->size(); ++i) {
                RequireNew(*(*list)[i - 1], (*list)[i - 1]->ChaptersCount() - 1, *(*list)[i], 0);
            }
        }
    }

private:
    static Place MusicOf(std::vector<std::string>& faults, const TarvelonWorldModel& world, int chapter) {
        return Place(faults, fmt::format("models/worlds/world_{}.json", world.WorldId))["MusicsByChapter"][chapter];
    }

    // Null for a chapter outside the list, which lets callers pass the chapter before the first or
    // after the last. std::ssize keeps the comparison signed, so that -1 is not taken for a huge
    // index.
    static const std::string* Music(const TarvelonWorldModel& world, int chapter) {
        return chapter >= 0 && chapter < std::ssize(world.MusicsByChapter) ? &world.MusicsByChapter[chapter] : nullptr;
    }

    void RequireNew(const TarvelonWorldModel& before, int earlier, const TarvelonWorldModel& world, int chapter) const {
        const std::string* previous = Music(before, earlier);
        const std::string* music = Music(world, chapter);
        if (previous && music) {
            MusicOf(_faults, world, chapter)
                .Require(*previous != *music, fmt::format("plays the same music as world {}'s chapter {}, heard next "
                                                          "to it",
                                                          before.WorldId, earlier));
        }
    }

    void RequireLong(const TarvelonWorldModel& world, int chapter) const {
        const std::string* music = Music(world, chapter);
        if (!music) {
            return;
        }
        const auto score = _files.Read(fmt::format("sounds/music/{}.abc", *music));
        const Place place = MusicOf(_faults, world, chapter);
        // The score is only read once it is known to exist, so a missing one gives a single fault.
        if (place.Require(score.has_value(), fmt::format("\"{}\" is no score of sounds/music", *music))) {
            const double seconds = ScoreSeconds(*score);
            place.Require(seconds >= ShortestMusicSeconds,
                          fmt::format("\"{}\" repeats after {:.1f} s; a chapter's music must last {} s", *music,
                                      seconds, ShortestMusicSeconds));
        }
    }

    const GameContent& _game;
    const IContent& _files;
    std::vector<std::string>& _faults;
};

}  // namespace

void CheckMusic(const GameContent& game, const IContent& files, std::vector<std::string>& faults) {
    MusicRules(game, files, faults).Check();
}

}  // namespace tarvelon
