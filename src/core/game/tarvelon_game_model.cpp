/*
 * Finds prayer boosts by effect id and decides whether one is available in a world and chapter;
 * the lookup of a record builds on the lookup of its index.
 */
#include "core/game/tarvelon_game_model.h"

#include "engine/lookup.h"

namespace tarvelon {

bool TarvelonGameModel::PrayerBoostInfo::Available(int worldId, int chapterIndex) const {
    return Contains(AvailableWorldIds, worldId) &&
           (chapterIndex < 0 || Contains(MainWorldAvailableChapterIds, chapterIndex));
}

const TarvelonGameModel::PrayerBoostInfo& TarvelonGameModel::GetPrayerBoost(std::string_view effectId) const {
    // Static, so the returned reference outlives the call.
    static const PrayerBoostInfo None;
    const int index = GetPrayerBoostIndex(effectId);
    return index < 0 ? None : PrayerBoosts[index];
}

int TarvelonGameModel::GetPrayerBoostIndex(std::string_view effectId) const {
    const auto* boost = FindBy(PrayerBoosts, &PrayerBoostInfo::EffectId, effectId);
    return boost ? static_cast<int>(boost - PrayerBoosts.data()) : -1;
}

}  // namespace tarvelon
