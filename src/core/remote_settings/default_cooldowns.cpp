/*
 * Holds the JSON texts that are handed over as the fallback when the cooldown configs are
 * requested from the remote configuration. They pass through the same parsers as a text from the
 * server, so a mistake in them shows up when they are parsed, not when the program is built. The
 * waits and skips are in seconds.
 */
#include "core/remote_settings/cooldowns.h"

namespace tarvelon {

// Entries for one world and chapter must stay in rising order of ToLevel, because the first that
// reaches the level wins; the order of the worlds doesn't matter. For world 0, chapter 1, level 30
// passes over the entry to 25 and takes the one to 50: 240 seconds with 80 off per skip, so three
// skips cover it. Level 101 is beyond the entries there and gets the defaults, 3600 and 1200, as
// does a chapter without entries, such as chapter 1 of world 1. An event at level 130 gets 600 and
// 200 from EventOverrides.
const std::string_view UpgradesCooldownsConfig::DefaultText = R"({
    "DefaultCooldown": 3600,
    "DefaultSkipValue": 1200,
    "WorldOverrides": [
        {"World": 0, "Chapter": 0, "ToLevel": 25, "Cooldown": 10, "Skip": 10},
        {"World": 0, "Chapter": 0, "ToLevel": 50, "Cooldown": 60, "Skip": 60},
        {"World": 0, "Chapter": 0, "ToLevel": 75, "Cooldown": 120, "Skip": 60},
        {"World": 0, "Chapter": 0, "ToLevel": 100, "Cooldown": 120, "Skip": 60},
        {"World": 0, "Chapter": 1, "ToLevel": 25, "Cooldown": 120, "Skip": 60},
        {"World": 0, "Chapter": 1, "ToLevel": 50, "Cooldown": 240, "Skip": 80},
        {"World": 0, "Chapter": 1, "ToLevel": 75, "Cooldown": 240, "Skip": 80},
        {"World": 0, "Chapter": 1, "ToLevel": 100, "Cooldown": 600, "Skip": 200},
        {"World": 0, "Chapter": 2, "ToLevel": 25, "Cooldown": 600, "Skip": 200},
        {"World": 0, "Chapter": 2, "ToLevel": 50, "Cooldown": 1200, "Skip": 400},
        {"World": 0, "Chapter": 2, "ToLevel": 75, "Cooldown": 1200, "Skip": 400},
        {"World": 0, "Chapter": 2, "ToLevel": 100, "Cooldown": 3600, "Skip": 1200},
        {"World": 20, "Chapter": 0, "ToLevel": 25, "Cooldown": 600, "Skip": 200},
        {"World": 20, "Chapter": 0, "ToLevel": 50, "Cooldown": 1200, "Skip": 400},
        {"World": 21, "Chapter": 0, "ToLevel": 25, "Cooldown": 600, "Skip": 200},
        {"World": 21, "Chapter": 0, "ToLevel": 50, "Cooldown": 1200, "Skip": 400},
        {"World": 1, "Chapter": 0, "ToLevel": 25, "Cooldown": 120, "Skip": 60},
        {"World": 1, "Chapter": 0, "ToLevel": 50, "Cooldown": 240, "Skip": 80},
        {"World": 1, "Chapter": 0, "ToLevel": 75, "Cooldown": 600, "Skip": 200},
        {"World": 1, "Chapter": 0, "ToLevel": 100, "Cooldown": 1200, "Skip": 400},
        {"World": 2, "Chapter": 0, "ToLevel": 25, "Cooldown": 120, "Skip": 60},
        {"World": 2, "Chapter": 0, "ToLevel": 50, "Cooldown": 240, "Skip": 80},
        {"World": 2, "Chapter": 0, "ToLevel": 75, "Cooldown": 600, "Skip": 200},
        {"World": 2, "Chapter": 0, "ToLevel": 100, "Cooldown": 1200, "Skip": 400},
        {"World": 3, "Chapter": 0, "ToLevel": 25, "Cooldown": 120, "Skip": 60},
        {"World": 3, "Chapter": 0, "ToLevel": 50, "Cooldown": 240, "Skip": 80},
        {"World": 3, "Chapter": 0, "ToLevel": 75, "Cooldown": 600, "Skip": 200},
        {"World": 3, "Chapter": 0, "ToLevel": 100, "Cooldown": 1200, "Skip": 400},
        {"World": 4, "Chapter": 0, "ToLevel": 25, "Cooldown": 120, "Skip": 60},
        {"World": 4, "Chapter": 0, "ToLevel": 50, "Cooldown": 240, "Skip": 80},
        {"World": 4, "Chapter": 0, "ToLevel": 75, "Cooldown": 600, "Skip": 200},
        {"World": 4, "Chapter": 0, "ToLevel": 100, "Cooldown": 1200, "Skip": 400}
    ],
    "EventOverrides": [
        {"ToLevel": 25, "Cooldown": 60, "Skip": 60},
        {"ToLevel": 50, "Cooldown": 120, "Skip": 60},
        {"ToLevel": 75, "Cooldown": 240, "Skip": 80},
        {"ToLevel": 100, "Cooldown": 240, "Skip": 80},
        {"ToLevel": 125, "Cooldown": 600, "Skip": 200},
        {"ToLevel": 150, "Cooldown": 600, "Skip": 200},
        {"ToLevel": 175, "Cooldown": 1200, "Skip": 400},
        {"ToLevel": 200, "Cooldown": 1200, "Skip": 400},
        {"ToLevel": 225, "Cooldown": 3600, "Skip": 1200},
        {"ToLevel": 250, "Cooldown": 3600, "Skip": 1200}
    ]
})";

// The outer names are worlds and the inner ones chapters; they must be integers, written as
// strings because JSON allows no other names. World 0, chapter 2 waits 1800 seconds and a skip
// takes off 900, so two cover it. There is no default here: a pair that isn't listed, such as
// chapter 0 of world 0 or anything in world 1, answers NoCooldown.
const std::string_view ChapterCooldownsConfig::DefaultText = R"({
    "0": {
        "1": [180, 180], "2": [1800, 900], "3": [3600, 1200], "4": [3600, 1200], "5": [3600, 1200],
        "6": [3600, 1200], "7": [3600, 1200], "8": [3600, 1200]
    },
    "20": {
        "1": [3600, 1200], "2": [3600, 1200], "3": [3600, 1200], "4": [3600, 1200], "5": [3600, 1200],
        "6": [3600, 1200], "7": [3600, 1200], "8": [3600, 1200], "9": [3600, 1200]
    },
    "21": {
        "1": [3600, 1200], "2": [3600, 1200], "3": [3600, 1200], "4": [3600, 1200], "5": [3600, 1200],
        "6": [3600, 1200], "7": [3600, 1200], "8": [3600, 1200]
    }
})";

}  // namespace tarvelon
