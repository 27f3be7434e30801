/*
 * Copies remote values over the run's settings, then reports the experiment to attribution. Load
 * sets _isInit as its last step, after both waits, so whoever waits on IsInit finds the settings
 * already read and the experiment already reported.
 */
#include "core/remote_settings/remote_settings_provider.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/log.h"
#include "engine/waits.h"
#include "services/mmp.h"
#include "services/remote_config.h"
#include "services/vendor_services.h"
#include "toolkit/debug.h"

namespace tarvelon {

Task<> RemoteSettingsProvider::Load() {
    co_await WaitUntil([] { return vendor_services::is_initialized() && remote_config::is_ready(); });
    debug::bright_log("initialize remote config provider");
    // A failure part of the way leaves the keys already read in place and the rest as they were.
    // It is caught so that Load still reaches _isInit; otherwise those who wait for it would wait
    // for the whole run.
    try {
        ReadKeys();
    } catch (const std::exception& failure) {
        log::Exception(failure);
    }
    co_await WaitUntil([] { return mmp::is_initialized(); });
    // The names have to be taken after ReadKeys, which may replace the default "none".
    const RemoteSettings& settings = remote_settings::Current();
    mmp::update_session_ab_test(settings.ExperimentName, settings.ExperimentGroup);
    _isInit = true;
}

void RemoteSettingsProvider::ReadKeys() {
    RemoteSettings& settings = remote_settings::Current();
    using remote_config::override_value;
    override_value("AllowBoostersForAD", _allowBoostersForAD);
    // The key differs from the field's name, and the server's value is found by the key, so
    // renaming the field must not change it.
    override_value("GlobalUpgradesPriceFactor", settings.GlobalUpgradesCostsFactor);
    override_value("EnableInterstitials", settings.EnableInterstitials);
    override_value("InterstitialsAttributionFilter", settings.InterstitialsAttributionFilter);
    override_value("ExperimentName", settings.ExperimentName);
    override_value("ExperimentGroup", settings.ExperimentGroup);
    override_value("BalancesGroup", settings.BalancesGroup);
    override_value("CollectiblesBalancesGroup", settings.CollectiblesBalancesGroup);
    override_value("CharacterRewardsBalancesGroup", settings.CharacterRewardsBalancesGroup);
    override_value("StartEventsChapterIndex", settings.StartEventsChapterIndex);
    override_value("UseDelayedChapters", settings.UseDelayedChapters);
    override_value("UseDelayedUpgrades", settings.UseDelayedUpgrades);
    override_value("AllowMultCampaigns", settings.AllowMultCampaigns);
    override_value("UseDelayedCharacterUpgrades", settings.UseDelayedCharacterUpgrades);
    override_value("UseShieldsFeatureImprovement", settings.UseShieldsFeatureImprovement);
    override_value("UseCollectiblesFeatureImprovement", settings.UseCollectiblesFeatureImprovement);
    override_value("UseRewardsForUnlockingChapters", settings.UseRewardsForUnlockingChapters);
    // A negative factor goes back to the default of a fresh RemoteSettings: -0.5 becomes 1, while
    // 0 is kept.
    if (settings.GlobalUpgradesCostsFactor < 0) {
        log::Error("A price factor of {} would pay for buying; it is ignored", settings.GlobalUpgradesCostsFactor);
        settings.GlobalUpgradesCostsFactor = RemoteSettings().GlobalUpgradesCostsFactor;
    }
}

}  // namespace tarvelon
