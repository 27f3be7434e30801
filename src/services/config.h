/*
 * Holds tuning values whose built-in settings double as the defaults of the remote configuration.
 * The members in TARVELON_RECORD are offered through add_defaults and overwritten by initialize;
 * the rest keep their values. Code that needs the remote values waits through
 * call_when_initialized.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/ports/i_remote_config_service.h"
#include "engine/record.h"
#include "toolkit/stream.h"

namespace tarvelon {

/// The tuning of advertisements and attribution, read from the remote configuration once and then left alone.
class config {
public:
    // Remote, each under its own name.
    bool use_hard_balance = false;
    bool use_account = false;
    std::int64_t ad_reward_coins_in_seconds = 300;
    std::int64_t ad_reward_gems = 10;
    std::int64_t profit_denominator = 1;
    bool ad_impression_test = false;
    bool ad_impression_test2 = true;
    bool ad_impression_test3 = true;
    bool send_ad_network_name_event = false;
    bool send_ad_impression_to_adjust = true;
    bool ad_hcpm_use_adaptive = true;
    bool ad_hcpm_use_triggers = false;
    std::int64_t ad_hcpm_triggers_ecpm_request_limit_session_1 = 10;
    std::int64_t ad_hcpm_triggers_ecpm_request_limit_session_default = 7;
    std::int64_t ad_hcpm_triggers_ecpm_disable_after_no_fill_sessions = 4;
    // This list alone decides what is remote, both for the defaults and for the reading. A
    // member's name is its remote key, so renaming one changes the key too.
    TARVELON_RECORD(use_hard_balance, use_account, ad_reward_coins_in_seconds, ad_reward_gems, profit_denominator,
                    ad_impression_test, ad_impression_test2, ad_impression_test3, send_ad_network_name_event,
                    send_ad_impression_to_adjust, ad_hcpm_use_adaptive, ad_hcpm_use_triggers,
                    ad_hcpm_triggers_ecpm_request_limit_session_1, ad_hcpm_triggers_ecpm_request_limit_session_default,
                    ad_hcpm_triggers_ecpm_disable_after_no_fill_sessions)

    // Fixed in the build.
    bool use_attribution = true;
    double ad_hcpm_start_initial_delay_sec = 2;
    double ad_hcpm_max_initial_delay_sec = 5;
    double ad_hcpm_delay_increment_per_session = 1;
    std::int64_t ad_hcpm_first_session_no_fill_threshold = 14;
    std::int64_t ad_hcpm_first_session_no_fill_limit = 99;
    std::int64_t ad_hcpm_no_fill_limit_per_session = 7;
    std::int64_t ad_hcpm_max_sessions_without_fill = 4;

    // Call it before initialize, while the members still hold their built-in values; later it
    // would offer overridden ones as defaults.
    void add_defaults(RemoteValues& defaults) const;
    /// Call it once the remote configuration is ready.
    void initialize();
    bool is_initialized() const { return m_initialized; }
    // Runs the action at once when the values have been read, else subscribes it for the owner. An
    // empty action is ignored.
    void call_when_initialized(subscriptions& owner, const std::function<void()>& action) const;

    // Sent at the end of initialize, when the members already hold their final values.
    empty_stream on_initialized;

private:
    bool m_initialized = false;
};

}  // namespace tarvelon
