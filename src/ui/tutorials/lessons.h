/*
 * Keeps a count for each lesson in the preferences, under the keys listed here.
 */
#pragma once

#include <string_view>

#include "engine/ports/i_preferences.h"

namespace tarvelon {

/// What the player has learned, kept from run to run.
class Lessons {
public:
    // These strings are the saved keys, so changing one cuts the player off from the count kept
    // under it.
    static constexpr std::string_view Hold = "ActiveHintsShowedCount";
    static constexpr std::string_view MaxSwitcher = "MaxSwitcherTutorialFinished";
    static constexpr std::string_view ChapterFinished = "ChapterFinishedTutorialFinished";
    static constexpr std::string_view CharacterLevelUp = "CharacterLevelUpTutorialFinished";
    static constexpr std::string_view OpenCardsCollections = "OpenCardsCollectionsTutorialFinished";

    explicit Lessons(IPreferences& preferences) : _preferences(preferences) {}

    int TimesLearned(std::string_view lesson) const { return _preferences.GetInt(lesson); }
    bool IsLearned(std::string_view lesson) const { return TimesLearned(lesson) > 0; }
    // Sets the count and does not add to it, so a caller that counts must pass the new total.
    void Learn(std::string_view lesson, int times = 1);

private:
    // Not owned, and must outlive this object.
    IPreferences& _preferences;
};

}  // namespace tarvelon
