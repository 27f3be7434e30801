/*
 * Answers how long a wait lasts and what one skip takes off it, from configs parsed out of JSON.
 * Upgrades search an ordered list of overrides and fall back to a default, while chapters look up
 * an exact pair of world and chapter. Both parse through ParseOrLog, which turns a JsonError into
 * an empty optional.
 */
#include "core/remote_settings/cooldowns.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace tarvelon {
namespace {

template <class Config>
std::optional<Config> ParseOrLog(std::string_view json) {
    try {
        return FromJson<Config>(json);
    } catch (const JsonError& failure) {
        log::Exception(failure);
        return std::nullopt;
    }
}

int NumericName(const JsonReader& member) {
    const auto number = ParseNumber<int>(member.Name());
    if (!number) {
        // Fail must not return here, as the optional below is empty in this case.
        member.Fail("the name is not an integer");
    }
    return *number;
}

CooldownEntry ReadPair(const JsonReader& reader) {
    std::vector<int> seconds;
    ReadValue(reader, seconds);
    // Numbers after the second are ignored: [180, 60, 5] gives a wait of 180 and a skip of 60.
    if (seconds.size() < 2) {
        reader.Fail("expected [cooldown, skip]");
    }
    return {seconds[0], seconds[1]};
}

}  // namespace

std::optional<UpgradesCooldownsConfig> UpgradesCooldownsConfig::Parse(std::string_view json) {
    return ParseOrLog<UpgradesCooldownsConfig>(json);
}

int UpgradesCooldownsConfig::GetCooldownSeconds(int upgradeLevel, bool isEvent, int world, int chapter) const {
    return Find(upgradeLevel, isEvent, world, chapter).Cooldown;
}

int UpgradesCooldownsConfig::GetSkipSeconds(int upgradeLevel, bool isEvent, int world, int chapter) const {
    return Find(upgradeLevel, isEvent, world, chapter).Skip;
}

CooldownEntry UpgradesCooldownsConfig::Find(int upgradeLevel, bool isEvent, int world, int chapter) const {
    const auto firstOf = [&](const auto& overrides, auto applies) -> CooldownEntry {
        for (const auto& entry : overrides) {
            // The order of the list decides. With entries to 25 and then 50, level 25 takes the
            // first, level 26 the second and level 51 the defaults; with the 50 in front, the 25
            // would never be reached.
            if (entry.ToLevel >= upgradeLevel && applies(entry)) {
                return static_cast<const CooldownEntry&>(entry);
            }
        }
        return {DefaultCooldown, DefaultSkipValue};
    };
    if (isEvent) {
        // An event ignores world and chapter, so its entries differ by level alone.
        return firstOf(EventOverrides, [](const auto&) { return true; });
    }
    return firstOf(WorldOverrides, [&](const auto& entry) { return entry.World == world && entry.Chapter == chapter; });
}

std::optional<ChapterCooldownsConfig> ChapterCooldownsConfig::Parse(std::string_view json) {
    return ParseOrLog<ChapterCooldownsConfig>(json);
}

void ChapterCooldownsConfig::ReadJson(const JsonReader& reader) {
    reader.ForEachMember([&](const JsonReader& world) {
        // A null world or chapter adds no entry, so looking it up gives NoCooldown.
        if (world.IsNull()) {
            return;
        }
        world.ForEachMember([&](const JsonReader& chapter) {
            if (!chapter.IsNull()) {
                _entries[{NumericName(world), NumericName(chapter)}] = ReadPair(chapter);
            }
        });
    });
}

CooldownEntry ChapterCooldownsConfig::Find(int world, int chapter) const {
    const auto entry = _entries.find({world, chapter});
    return entry == _entries.end() ? CooldownEntry{NoCooldown, NoCooldown} : entry->second;
}

}  // namespace tarvelon
