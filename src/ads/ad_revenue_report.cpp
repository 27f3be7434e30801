/*
 * Turns one paid impression into up to four kinds of report: an event chosen by network name, a
 * pair of revenue events, a single impression event, and a record for attribution. Each hangs on
 * its own configuration switches and none depends on another, so one impression may go out in
 * several ways or in none. The revenue and impression events differ only in name, as one helper
 * builds their parameters.
 */
#include "ads/ad_revenue_report.h"

#include <algorithm>
#include <cctype>

#include "engine/enum_names.h"
#include "engine/lookup.h"
#include "engine/ports/i_analytics_service.h"
#include "services/analytics.h"
#include "services/context.h"
#include "services/developer_constants.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

constexpr const char* Currency = "USD";

// Takes the name by value because it is lowered in place. A rule must be written in lower case to
// match, and the first that fits wins, so narrow rules belong before broad ones; a name that fits
// none sends nothing.
void LogNetworkEvent(std::string network) {
    // The parameter is unsigned because `tolower` is undefined for negative values other than EOF.
    std::ranges::transform(network, network.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto isInName = [&](const std::string& fragment) { return network.find(fragment) != std::string::npos; };
    for (const ad_network_event& rule : developer_constants::instance().ad_network_events) {
        if (Contains(rule.equals, network) || std::ranges::any_of(rule.contains, isInName)) {
            analytics::log_event(rule.event);
            return;
        }
    }
}

void LogImpressionEvent(const std::string& name, const AdImpression& impression) {
    engine::Port<IAnalyticsService>().LogEvent(name, {{"ad_platform", "AppLovin"},
                                                      {"ad_source", impression.NetworkName},
                                                      {"ad_unit_name", impression.AdUnitId},
                                                      {"ad_format", impression.Format},
                                                      {"currency", Currency},
                                                      {"value", impression.Revenue}});
}

}  // namespace

void track_ad_revenue(const AdImpression& impression, ad_type type) {
    const config& tuning = context::current().m_config;
    if (tuning.send_ad_network_name_event) {
        LogNetworkEvent(impression.NetworkName);
    }
    if (tuning.ad_impression_test2) {
        LogImpressionEvent("RevenueAdv", impression);
        LogImpressionEvent("RevenueAll", impression);
    }
    if (tuning.ad_impression_test3) {
        LogImpressionEvent("ad_impression", impression);
    }
    if (tuning.use_attribution && tuning.send_ad_impression_to_adjust) {
        mmp::ad_revenue({.Source = "applovin_max_sdk",
                         .Revenue = impression.Revenue,
                         .Currency = Currency,
                         .Network = impression.NetworkName,
                         .AdUnit = impression.AdUnitId,
                         .Placement = std::string(EnumName(type)),
                         .Impressions = 1});
    }
}

}  // namespace tarvelon
