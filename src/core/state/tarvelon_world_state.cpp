/*
 * Looks up and updates the bonus, collectable and cut scene lists of one world's record. The
 * lookups search the lists and hand out pointers into them, so a pointer must not be kept across a
 * change to its list.
 */
#include "core/state/tarvelon_world_state.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

namespace tarvelon {

TarvelonWorldState::TarvelonWorldState(int worldId, double lastProcessTime) {
    WorldId = worldId;
    LastProcessTime = lastProcessTime;
}

const ActiveBonus* TarvelonWorldState::GetActiveBonus(Bonus bonus) const {
    return FindBy(ActiveBonuses, &ActiveBonus::BonusType, bonus);
}

ActiveBonus* TarvelonWorldState::GetActiveBonus(Bonus bonus) {
    return FindBy(ActiveBonuses, &ActiveBonus::BonusType, bonus);
}

const CollectableState* TarvelonWorldState::GetCollectableState(std::string_view collectableId) const {
    return FindBy(Collectables, &CollectableState::CollectableId, collectableId);
}

CollectableState* TarvelonWorldState::GetCollectableState(std::string_view collectableId) {
    return FindBy(Collectables, &CollectableState::CollectableId, collectableId);
}

void TarvelonWorldState::GatherCollectable(const std::string& collectableId) {
    if (auto* known = GetCollectableState(collectableId)) {
        known->GatheredCount = SaturatingAdd(known->GatheredCount, 1);
    } else {
        // The first gathering creates the entry. -1 has to be given here, because the field's own
        // default is 0, which would stand for a reward already taken.
        Collectables.push_back({.CollectableId = collectableId, .GatheredCount = 1, .GatheredRewardIndex = -1});
    }
}

bool TarvelonWorldState::WasCutScenePlayed(std::string_view cutSceneId) const {
    return Contains(PlayedCutSceneIds, cutSceneId);
}

void TarvelonWorldState::Reset() {
    BaseWorldState::Reset();
    // -1 means that no income waits, so unforced saves are no longer held back.
    AbsenceIncome = -1;
    AbsenceDuration = -1;
}

}  // namespace tarvelon
