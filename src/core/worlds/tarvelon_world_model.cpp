/*
 * Prepares a world's authored content after reading and answers questions about its chapters,
 * upgrades and rewards. `AfterRead` must run before the lookups, since it gives each upgrade its
 * type, links named curves and fills the id index `_upgrades`. The same pass adds up the highest
 * total level, against which a world's completion is measured. Chapter times and reward models
 * also depend on the remote settings at the time of the call.
 */
#include "core/worlds/tarvelon_world_model.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/enum_names.h"
#include "engine/json_cursor.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

namespace tarvelon {
namespace {

const ChapterCooldownsConfig* CooldownsFor(int chapterIndex) {
    // The first chapter, index 0, is never delayed. A null result makes both chapter times
    // `NoCooldown`.
    const bool isDelayed = chapterIndex > 0 && remote_settings::Current().UseDelayedChapters;
    return isDelayed ? remote_settings::ChapterCooldowns() : nullptr;
}

TarvelonWorldModel::Upgrades UpgradesOf(const TarvelonUpgradesSet* set) {
    // A set that does not exist becomes an empty list, so callers can join all three lists without
    // checking for null.
    return set ? TarvelonWorldModel::Upgrades(set->Upgrades) : TarvelonWorldModel::Upgrades();
}

}  // namespace

const std::string* TarvelonWorldModel::FirstLevelView() const {
    if (LevelViewsByChapter.empty()) {
        log::Error("World {} has no levels", WorldId);
        return nullptr;
    }
    return &LevelViewsByChapter.front();
}

WorldType TarvelonWorldModel::Type() const {
    // Checked first, so a main world is a campaign whatever `IsEvent` says.
    if (IsMainWorld) {
        return WorldType::Campaign;
    }
    return IsEvent() ? WorldType::Event : WorldType::Extra;
}

const CharacterLevelsRewardsModel* TarvelonWorldModel::ActualCharacterLevelsRewardsModel() const {
    const auto group = remote_settings::Current().CharacterRewardsBalancesGroup;
    // The remote group's alternative goes first, then the authored rewards. A world with neither
    // gives null, which callers must handle.
    if (const auto* alternative = remote_settings::Alternative(CharacterRewardsAB, group)) {
        return alternative;
    }
    return CharacterRewards ? &*CharacterRewards : nullptr;
}

const TarvelonUpgradeInfo* TarvelonWorldModel::GetUpgradeModel(const std::string& upgradeId) const {
    const auto upgrade = _upgrades.find(upgradeId);
    return upgrade == _upgrades.end() ? nullptr : upgrade->second;
}

std::array<TarvelonWorldModel::Upgrades, 3> TarvelonWorldModel::UpgradesInChapter(int chapter) const {
    // The order is fixed: the chapter's own upgrades, then the primary and the secondary ones,
    // which are the same in every chapter.
    return {UpgradesOf(ItemAt(UpgradesSetsByChapter, chapter)), UpgradesOf(PrimaryUpgradesSet.get()),
            UpgradesOf(SecondaryUpgradesSet.get())};
}

int TarvelonWorldModel::GetChapterMoveTime(int chapterIndex) const {
    const auto* config = CooldownsFor(chapterIndex);
    return config ? config->GetCooldownSeconds(WorldId, chapterIndex) : NoCooldown;
}

int TarvelonWorldModel::GetChapterSkipTime(int chapterIndex) const {
    const auto* config = CooldownsFor(chapterIndex);
    return config ? config->GetSkipSeconds(WorldId, chapterIndex) : NoCooldown;
}

std::string TarvelonWorldModel::GetHeroAnimationForUpgrade(std::string_view upgradeViewId) const {
    const auto* mapping = FindBy(HeroAnimationsByUpgrade, &UpgradeToAnimationMapping::UpgradeId, upgradeViewId);
    return mapping ? mapping->AnimationName : std::string();
}

void TarvelonWorldModel::AfterRead(const JsonReader& reader) {
    // The order decides who keeps a duplicated id: chapter sets come first, then the primary set,
    // then the secondary one.
    for (auto& set : UpgradesSetsByChapter) {
        Index(set, UpgradeType::Chapter, reader);
    }
    if (PrimaryUpgradesSet) {
        Index(*PrimaryUpgradesSet, UpgradeType::Primary, reader);
    }
    if (SecondaryUpgradesSet) {
        Index(*SecondaryUpgradesSet, UpgradeType::Secondary, reader);
    }
}

void TarvelonWorldModel::Index(TarvelonUpgradesSet& set, UpgradeType type, const JsonReader& reader) {
    for (auto& upgrade : set.Upgrades) {
        // The type is not among the fields read from JSON, so it has to be set here.
        upgrade.Type = type;
        Resolve(upgrade.MathModel, upgrade.Id, reader);
        for (auto& alternative : upgrade.MathModelsAB) {
            Resolve(alternative, upgrade.Id, reader);
        }
        // The index stores the address of the element inside its set, so the sets must not grow,
        // shrink or be reassigned afterwards. `try_emplace` leaves an existing entry alone, so the
        // first upgrade with an id wins.
        if (_upgrades.try_emplace(upgrade.Id, &upgrade).second) {
            // Only the first holder of an id is counted: 50 levels and a duplicate with 30 add 50,
            // not 80. Levels are looked up by id, so counting both would set a total that the
            // player could not reach.
            _maxTotalUpgradesLevel = SaturatingAdd(_maxTotalUpgradesLevel, upgrade.MaxLevel);
        } else {
            // The duplicate stays in its set with its type and curves resolved, but
            // `GetUpgradeModel` returns the first one.
            log::Error("Duplicated upgrade id {} in set {}!", upgrade.Id, EnumName(type));
        }
    }
}

void TarvelonWorldModel::Resolve(CurveReference& reference, const std::string& upgradeId,
                                 const JsonReader& reader) const {
    // A curve written out in place has no name and is already complete.
    if (reference.Name.empty()) {
        return;
    }
    const auto named = Curves.find(reference.Name);
    // A name that exists but holds no curve is treated like a missing one. The assignment below
    // needs a valid entry, so it relies on `Fail` not returning.
    if (named == Curves.end() || !named->second) {
        reader.Fail(fmt::format(R"(upgrade "{}" names the curve "{}", which Curves lacks)", upgradeId, reference.Name));
    }
    // Shares the curve instead of copying it, so all upgrades that name it use the same object.
    reference.Curve = named->second;
}

}  // namespace tarvelon
