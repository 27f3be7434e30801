#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

class JsonReader;

/// The answer, in place of seconds, where there is nothing to wait for.
inline constexpr int NoCooldown = -1;

/// A wait, and what one speed-up takes off it, in seconds.
struct CooldownEntry {
    int Cooldown = 0;
    int Skip = 0;

    TARVELON_RECORD(Cooldown, Skip)
};

/// How long a level bought at a threshold takes to arrive. The first override that reaches the level counts.
struct UpgradesCooldownsConfig {
    struct EventOverrideEntry : CooldownEntry {
        int ToLevel = 0;

        TARVELON_DERIVED_RECORD(CooldownEntry, ToLevel)
    };

    struct WorldOverrideEntry : EventOverrideEntry {
        int World = 0;
        int Chapter = 0;

        TARVELON_DERIVED_RECORD(EventOverrideEntry, World, Chapter)
    };

    static const std::string_view DefaultText;

    int DefaultCooldown = 0;
    int DefaultSkipValue = 0;
    std::vector<WorldOverrideEntry> WorldOverrides;
    std::vector<EventOverrideEntry> EventOverrides;

    /// Text that cannot be read is logged and gives nothing.
    static std::optional<UpgradesCooldownsConfig> Parse(std::string_view json);

    int GetCooldownSeconds(int upgradeLevel, bool isEvent, int world, int chapter) const;
    int GetSkipSeconds(int upgradeLevel, bool isEvent, int world, int chapter) const;

    TARVELON_RECORD(DefaultCooldown, DefaultSkipValue, WorldOverrides, EventOverrides)

private:
    CooldownEntry Find(int upgradeLevel, bool isEvent, int world, int chapter) const;
};

/// How long the move into a chapter takes. Its text is {"<world>": {"<chapter>": [cooldown, skip]}}.
class ChapterCooldownsConfig {
public:
    static const std::string_view DefaultText;

    /// Text that cannot be read is logged and gives nothing.
    static std::optional<ChapterCooldownsConfig> Parse(std::string_view json);

    int GetCooldownSeconds(int world, int chapter) const { return Find(world, chapter).Cooldown; }
    int GetSkipSeconds(int world, int chapter) const { return Find(world, chapter).Skip; }

    void ReadJson(const JsonReader& reader);

private:
    CooldownEntry Find(int world, int chapter) const;

    std::map<std::pair<int, int>, CooldownEntry> _entries;
};

}  // namespace tarvelon
