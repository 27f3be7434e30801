/*
 * Starts the attribution service, keeps the latest attribution that it reports, and sends each
 * upgrade milestone once an install. All of it shares one singleton state. `start_initialize`
 * lists the milestones whose mark is not yet in the preferences; `send_upgrades_events` tracks a
 * listed one, writes its mark and takes it off the list. A milestone must therefore be registered
 * before it is reached, or nothing is sent.
 */
#include "services/mmp.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/json.h"
#include "engine/ports/i_preferences.h"
#include "engine/saved_record.h"
#include "services/developer_constants.h"
#include "toolkit/debug.h"
#include "toolkit/utilities.h"

namespace tarvelon::mmp {
namespace {

/// Every upgrade of a world's chapter has reached a level.
struct Milestone {
    int worldId;
    int chapterId;
    int upgradeLevels;

    bool operator==(const Milestone&) const = default;
};

struct OneTimeEvent {
    std::string token;
    Milestone due;
};

struct State {
    bool initialized = false;
    std::optional<Attribution> attribution;
    std::vector<OneTimeEvent> unsent;
};

// The part of the referrer's JSON that is read: a campaign group name nested in `FbReferrerData`.
struct InstallReferrer {
    struct Data {
        optional_text fb_install_referrer_campaign_group_name;
        TARVELON_RECORD(fb_install_referrer_campaign_group_name)
    } FbReferrerData;
    TARVELON_RECORD(FbReferrerData)
};

// Means that there is no attribution, or no readable group name in the referrer. An attribution
// whose own name is empty gives "none" instead.
const std::string Unknown = "unknown";

State& Current() {
    return engine::Singleton<State>();
}
std::string SentKey(const std::string& token) {
    return "one_time_event_sent_" + token;
}
std::string OrNone(const std::string& name) {
    return name.empty() ? "none" : name;
}
// All three numbers must be equal: level 31 does not find the milestone of level 30.
auto FindUnsent(Milestone reached) {
    return std::ranges::find(Current().unsent, reached, &OneTimeEvent::due);
}

}  // namespace

void start_initialize() {
    // Without a valid store the service is not started, no milestone is listed and
    // `is_initialized` stays false.
    if (!helpers::is_valid_store()) {
        return;
    }
    const developer_constants& build = developer_constants::instance();
    // The delay requested here lasts until `finish_initialize` ends it.
    engine::Port<IAttributionService>().Start(
        {.AppToken = build.attribution_token, .Production = !build.developer_build, .DelayFirstSession = true},
        attribution_changed_callback);
    debug::log("MMP: initialized");
    register_one_time_upgrades_event("wq11ac", 0, 0, 1);
    register_one_time_upgrades_event("wq12ad", 0, 0, 30);
    register_one_time_upgrades_event("wq13ae", 0, 0, 50);
    Current().initialized = true;
}

void finish_initialize() {
    engine::Port<IAttributionService>().EndFirstSessionDelay();
}

bool is_initialized() {
    return Current().initialized;
}

void attribution_changed_callback(const std::optional<Attribution>& attribution_data) {
    Current().attribution = attribution_data;
    debug::bright_log("MMP: network: " + get_network_name());
    debug::bright_log("MMP: campaign: " + get_campaign_name());
}

bool has_attribution() {
    return Current().attribution.has_value();
}

std::string get_network_name() {
    const auto& attribution = Current().attribution;
    if (!attribution) {
        return Unknown;
    }
    // A non-empty install referrer decides the network by itself, whatever `Network` holds.
    return attribution->InstallReferrer.empty() ? OrNone(attribution->Network) : "Facebook";
}

std::string get_campaign_name() {
    const auto& attribution = Current().attribution;
    if (!attribution) {
        return Unknown;
    }
    const std::string& referrer = attribution->InstallReferrer;
    const std::string referred = referrer.empty() ? "" : get_referrer_campaign_name(referrer);
    // The attribution's own campaign is used when there is no referrer or its group name is empty.
    // An "unknown" from the referrer is not empty, so it is returned as it is.
    return referred.empty() ? OrNone(attribution->Campaign) : referred;
}

std::string get_referrer_campaign_name(const std::string& install_referrer) {
    try {
        const auto referrer = FromJson<InstallReferrer>(install_referrer);
        return referrer.FbReferrerData.fb_install_referrer_campaign_group_name.value_or(Unknown);
    } catch (const JsonError&) {
        return Unknown;
    }
}

void register_one_time_upgrades_event(const std::string& event_id, int world_id, int chapter_id,
                                      int all_upgrade_levels) {
    if (!has_one_time_event_sent(event_id)) {
        Current().unsent.push_back({event_id, {world_id, chapter_id, all_upgrade_levels}});
    }
}

bool has_one_time_event_sent(const std::string& event_id) {
    return engine::Port<IPreferences>().HasKey(SentKey(event_id));
}

bool has_upgrades_events(int world_id, int chapter_id, int upgrades_level) {
    return FindUnsent({world_id, chapter_id, upgrades_level}) != Current().unsent.end();
}

bool send_upgrades_events(int world_id, int chapter_id, int upgrades_level) {
    const auto event = FindUnsent({world_id, chapter_id, upgrades_level});
    if (event == Current().unsent.end()) {
        return false;
    }
    engine::Port<IAttributionService>().TrackEvent({event->token});
    SaveInt(engine::Port<IPreferences>(), SentKey(event->token), 1);
    // Has to come last: `event` points into this list, and its token is needed for the two calls
    // before.
    Current().unsent.erase(event);
    return true;
}

}  // namespace tarvelon::mmp
