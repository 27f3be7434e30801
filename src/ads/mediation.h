#pragma once

#include <cstdint>

#include "ads/ad_units.h"
#include "toolkit/stream.h"

namespace tarvelon {

/// The game's client of the advertisement mediation service, for the whole run. It starts the service, polls what can
/// be shown, and turns the service's callbacks into four signals.
class mediation {
public:
    mediation();
    static mediation& instance();

    /// Only the first call starts the service.
    void initialize(bool use_interstitials);
    /// The service has reported its start, and the first loads are on their way.
    bool is_ready() const { return m_ready; }

    // As of the last poll: a unit is loaded and the internet is reachable.
    bool is_reward_available() const { return m_reward_available; }
    bool is_interstitial_available() const { return m_inter_available; }
    /// From a show until its hidden or failed signal.
    bool is_ad_on() const { return m_ads_on > 0; }

    // False when no unit is ready after all; then no signal follows.
    bool show_rewarded() { return show(m_rewarded); }
    bool show_interstitial() { return m_use_interstitials && show(m_interstitials); }

    /// In trigger mode, and at most once a frame. Interstitials are asked for only `interstitial_cooldown` seconds
    /// after their last request.
    void load_non_ready_ad_on_trigger(bool rewarded, bool interstitial, float interstitial_cooldown);
    /// Forgets how the high-CPM units have fared.
    void clear(bool request_ad_now);

    stream<ad_type> on_video_displayed;
    stream<ad_type> on_video_hidden;
    stream<ad_type> on_video_do_reward;
    stream<ad_type> on_video_failed;

private:
    void on_service_initialized();
    void listen(ad_units& units);
    void on_ad_gone(ad_units& units, const std::string& id, stream<ad_type>& signal);
    bool show(ad_units& units);
    void update_availability();
    Task<> poll_availability();

    IMediationService& m_service;
    ad_units m_rewarded;
    ad_units m_interstitials;
    bool m_use_interstitials = true;
    bool m_ready = false;
    bool m_reward_available = false;
    bool m_inter_available = false;
    int m_ads_on = 0;
    double m_last_interstitial_request_time = 0;
    std::int64_t m_last_trigger_frame = -1;
    Subscriptions m_callbacks;
    TaskScope m_poll;
};

}  // namespace tarvelon
