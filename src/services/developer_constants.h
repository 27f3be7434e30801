#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ports/i_device.h"
#include "engine/record.h"

namespace tarvelon {

/// The analytics event for impressions of a network whose lower-case name matches.
struct ad_network_event {
    std::vector<std::string> contains;
    std::vector<std::string> equals;
    std::string event;
    TARVELON_RECORD(contains, equals, event)
};

/// What is fixed for one build. Tokens, keys and addresses come from the build's configuration, never from the code.
struct developer_constants {
    static developer_constants& instance() { return engine::Singleton<developer_constants>(); }
    static std::string app_version();

    bool developer_build = engine::Port<IDevice>().IsDeveloperBuild();

    std::string game_name = "Tarvelon";
    std::string support_address;
    std::string store_url;
    std::string share_url;

    std::string attribution_token;
    std::string mediation_sdk_key;
    std::vector<std::string> mediation_developer_ids;
    std::string interstitial_ad_unit_id;
    std::string rewarded_ad_unit_id;
    std::string interstitial_ad_unit_id_high_cpm;
    std::string rewarded_ad_unit_id_high_cpm;
    /// The first that matches is sent.
    std::vector<ad_network_event> ad_network_events;

    std::string cipher_pass_phrase;
    std::string cipher_salt;

    std::int64_t num_time_fetches = 3;
    bool use_cloud_functions_time = true;
    bool use_web_time = true;
    std::string web_time_url;
    int sntp_port = 123;
    bool show_policy_dialog = true;
    std::int64_t delay_after_ad_close_ms = 2000;
    bool use_local_currency_conversion = true;

    TARVELON_RECORD(game_name, support_address, store_url, share_url, attribution_token, mediation_sdk_key,
                    mediation_developer_ids, interstitial_ad_unit_id, rewarded_ad_unit_id,
                    interstitial_ad_unit_id_high_cpm, rewarded_ad_unit_id_high_cpm, ad_network_events,
                    cipher_pass_phrase, cipher_salt, num_time_fetches, use_cloud_functions_time, use_web_time,
                    web_time_url, sntp_port)
};

}  // namespace tarvelon
