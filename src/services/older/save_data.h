/*
 * Lays out the saved record as a tree of small structs, one for each area of the game, gathered as
 * the members at the end of save_data. Each struct names its members again in TARVELON_RECORD, so
 * a new member has to be added to that list as well as declared. The initialisers are the state of
 * a fresh record, in which the settings switches are on, counters are zero and unset moments lie
 * in the year 1. A nested struct must be declared before the first one that holds it, as offline
 * comes before location.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/record.h"
#include "services/older/stored_time.h"
#include "toolkit/localization.h"
#include "toolkit/react_variable.h"

namespace tarvelon {

/// The older layer's one saved record. The running game reads its two sound switches and its no-ads end time; the
/// rest is carried along unchanged for the programs that read it.
struct save_data {
    static constexpr std::string_view key_name = "tarvelon_save_data_json";
    // Pairs with the updaters in application, which are filed by version. The one for version 0
    // leaves the JSON as it is.
    static constexpr int current_version = 0;

    // The sounder reads sounds and music afresh each time it decides whether a clip may be heard,
    // so a changed switch counts from the next call on.
    struct settings {
        toggle_react_variable sounds{true};
        toggle_react_variable music{true};
        toggle_react_variable notifications{true};
        react_variable<localization::language_name> language;
        TARVELON_RECORD(sounds, music, notifications, language)
    };

    // The dates and the span have their own text form in stored_time, while the earnings are a
    // plain number. The span may be negative.
    struct offline {
        stored_date last_time_online;
        stored_date max_time_online;
        stored_span pending_offline_time;
        double pending_offline_earnings = 0;
        TARVELON_RECORD(last_time_online, max_time_online, pending_offline_time, pending_offline_earnings)
    };

    struct location {
        react_variable<double> prayers;
        int location_index = 0;
        offline offline_save_data;
        TARVELON_RECORD(prayers, location_index, offline_save_data)
    };

    struct currency {
        react_variable<double> gold;
        TARVELON_RECORD(gold)
    };

    // Only the end is kept, with no start or length. An unset end is in the year 1, so it compares
    // as earlier than any present moment and a fresh period has already run out.
    struct period {
        stored_date end_time;
        TARVELON_RECORD(end_time)
    };

    // Plain numbers need their initialisers here and in the other structs. Without them a newly
    // made record would hold indeterminate values, which would then be saved.
    struct permanent_multiplier {
        int product = 0;
        double multiplier = 0;
        TARVELON_RECORD(product, multiplier)
    };

    struct bought_product {
        int product_id = 0;
        stored_date bought_time;
        TARVELON_RECORD(product_id, bought_time)
    };

    // The lists start empty. The no-ads end time is the one part of this struct that the running
    // game reads.
    struct shop {
        std::vector<permanent_multiplier> permanent_multipliers;
        period no_ads_save_data;
        std::vector<float> purchases;
        std::vector<bought_product> bought_products;
        TARVELON_RECORD(permanent_multipliers, no_ads_save_data, purchases, bought_products)
    };

    struct tutorial {
        bool renovate_migrate_popup_visited = false;
        bool tips_ever_taken = false;
        TARVELON_RECORD(renovate_migrate_popup_visited, tips_ever_taken)
    };

    // One entry of the list in boost_list. The index is stored with the end time, so an entry does
    // not depend on its position in the list.
    struct boost {
        int index = 0;
        stored_date end_time;
        TARVELON_RECORD(index, end_time)
    };

    struct boost_list {
        int instant_coins_bought_count = 0;
        std::vector<boost> boosts;
        TARVELON_RECORD(instant_coins_bought_count, boosts)
    };

    struct activity {
        int sessions_count = 0;
        TARVELON_RECORD(sessions_count)
    };

    struct rate_app {
        bool show_rate_app = true;
        TARVELON_RECORD(show_rate_app)
    };

    // The counter and the texts start at zero and empty, and the five moments start in the year 1,
    // so a moment that was never set can be told from a real one.
    struct advertisements {
        int rewarded_ad_watched_count = 0;
        stored_date last_time_watch_start;
        stored_date last_time_watch_end;
        stored_date last_time_failed;
        stored_date last_time_hidden;
        stored_date last_time_rewarded;
        std::string last_time_watched_ad_unit;
        std::string last_time_watched_network;
        std::string last_time_watched_placement;
        std::string last_time_watched_creative;
        TARVELON_RECORD(rewarded_ad_watched_count, last_time_watch_start, last_time_watch_end, last_time_failed,
                        last_time_hidden, last_time_rewarded, last_time_watched_ad_unit, last_time_watched_network,
                        last_time_watched_placement, last_time_watched_creative)
    };

    struct system {
        std::string app_version;
        std::string platform = "android";
        TARVELON_RECORD(app_version, platform)
    };

    struct cloud {
        bool enabled = false;
        stored_date last_sync_time;
        TARVELON_RECORD(enabled, last_sync_time)
    };

    // Has no members but still offers VisitMembers for any visitor, so it can stand in the record
    // like the other structs. It keeps the place of time_save_data there without storing anything
    // in it.
    struct nothing {
        template <class Visitor>
        void VisitMembers(Visitor&) {}
    };

    std::string guid;
    // A record made in memory starts at the current version, so it does not look like an old one.
    int version = current_version;
    settings settings_save_data;
    location location_save_data;
    currency currency_save_data;
    // Uses the same type as no_ads_save_data in shop, but the two end times are independent of
    // each other.
    period ad_boost_save_data;
    shop shop_save_data;
    tutorial tutorial_save_data;
    boost_list boosts_save_data;
    nothing time_save_data;
    activity activity_save_data;
    rate_app rate_app_save_data;
    advertisements ads_save_data;
    system system_save_data;
    cloud cloud_save_data;
    TARVELON_RECORD(guid, version, settings_save_data, location_save_data, currency_save_data, ad_boost_save_data,
                    shop_save_data, tutorial_save_data, boosts_save_data, time_save_data, activity_save_data,
                    rate_app_save_data, ads_save_data, system_save_data, cloud_save_data)
};

// Stands outside save_data, so it is not part of that record and the version number there says
// nothing about it.
struct consent_save_data {
    bool policy_accepted = false;
    TARVELON_RECORD(policy_accepted)
};

}  // namespace tarvelon
