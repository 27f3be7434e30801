#include "core/remote_settings/remote_settings_provider.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/log.h"
#include "engine/waits.h"
#include "services/mmp.h"
#include "services/remote_config.h"
#include "services/vendor_services.h"
#include "toolkit/debug.h"

namespace tarvelon {
namespace {

void Read(const char* key, bool& value) {
    value = remote_config::get_bool_value(key, value);
}

void Read(const char* key, double& value) {
    value = remote_config::get_double_value(key, value);
}

void Read(const char* key, std::int64_t& value) {
    value = remote_config::get_long_value(key, value);
}

void Read(const char* key, std::string& value) {
    value = remote_config::get_string_value(key, value);
}

}  // namespace

Task<> RemoteSettingsProvider::Load() {
    co_await WaitUntil([] { return vendor_services::is_initialized() && remote_config::is_ready(); });
    debug::bright_log("initialize remote config provider");
    try {
        ReadKeys();
    } catch (const std::exception& failure) {
        log::Exception(failure);
    }
    co_await WaitUntil([] { return mmp::is_initialized(); });
    const RemoteSettings& settings = remote_settings::Current();
    mmp::update_session_ab_test(settings.ExperimentName, settings.ExperimentGroup);
    _isInit = true;
}

void RemoteSettingsProvider::ReadKeys() {
    RemoteSettings& settings = remote_settings::Current();
    Read("AllowBoostersForAD", _allowBoostersForAD);
    Read("GlobalUpgradesPriceFactor", settings.GlobalUpgradesCostsFactor);
    Read("EnableInterstitials", settings.EnableInterstitials);
    Read("InterstitialsAttributionFilter", settings.InterstitialsAttributionFilter);
    Read("ExperimentName", settings.ExperimentName);
    Read("ExperimentGroup", settings.ExperimentGroup);
    Read("BalancesGroup", settings.BalancesGroup);
    Read("CollectiblesBalancesGroup", settings.CollectiblesBalancesGroup);
    Read("CharacterRewardsBalancesGroup", settings.CharacterRewardsBalancesGroup);
    Read("StartEventsChapterIndex", settings.StartEventsChapterIndex);
    Read("UseDelayedChapters", settings.UseDelayedChapters);
    Read("UseDelayedUpgrades", settings.UseDelayedUpgrades);
    Read("AllowMultCampaigns", settings.AllowMultCampaigns);
    Read("UseDelayedCharacterUpgrades", settings.UseDelayedCharacterUpgrades);
    Read("UseShieldsFeatureImprovement", settings.UseShieldsFeatureImprovement);
    Read("UseCollectiblesFeatureImprovement", settings.UseCollectiblesFeatureImprovement);
    Read("UseRewardsForUnlockingChapters", settings.UseRewardsForUnlockingChapters);
}

}  // namespace tarvelon
