/*
 * Gives access to the run's settings and to the cooldown configs, which are parsed on first use
 * and kept in one singleton for each config type.
 */
#include "core/remote_settings/remote_settings.h"

#include "engine/engine.h"
#include "services/remote_config.h"

namespace tarvelon::remote_settings {
namespace {

template <class Config>
const Config* ParsedOnFirstUse(const char* key) {
    auto& config = engine::Singleton<std::optional<Config>>();
    // A text that fails to parse leaves the optional empty, so the next call tries again; once one
    // is parsed, later remote values are not read.
    if (!config && remote_config::is_ready()) {
        config = Config::Parse(remote_config::get_string_value(key, std::string(Config::DefaultText)));
    }
    return config ? &*config : nullptr;
}

}  // namespace

RemoteSettings& Current() {
    return engine::Singleton<RemoteSettings>();
}

const UpgradesCooldownsConfig* UpgradesCooldowns() {
    return ParsedOnFirstUse<UpgradesCooldownsConfig>("UpgradesCooldownsConfig");
}

const ChapterCooldownsConfig* ChapterCooldowns() {
    return ParsedOnFirstUse<ChapterCooldownsConfig>("ChaptersCooldownsConfig");
}

}  // namespace tarvelon::remote_settings
