#pragma once

#include <functional>
#include <limits>

#include "ads/attribution_config.h"
#include "engine/task.h"

namespace tarvelon {

class ad_showing;
class mediation;

/// The one way to watch an advertisement, for the whole run. It also keeps the half of the interstitial policy that
/// does not depend on the screen: the remote switch, the attribution filter and the cooldown.
class ads {
public:
    using callback = std::function<void(bool)>;

    ads();
    static ads& instance();

    /// Starts the cooldown's countdown, once.
    void initialize();

    bool is_watching() const;
    bool is_rewarded_ads_available() const;
    /// Whether a watch button should show its spinner and take no taps.
    bool is_watch_blocked() const;

    /// Waits for an advertisement for as long as it takes, and tells `on_watched` once, never inside this call, whether
    /// it paid its reward. A new watch stops a running one, whose callback is then never called.
    void watch_rewarded(callback on_watched);
    /// The same for a task. A watch that was replaced ends with false.
    Task<bool> watch_rewarded_and_wait();
    /// A rewarded watch has begun, and no advertisement has been ready for it yet.
    bool is_waiting_for_rewarded() const { return m_is_waiting_for_rewarded; }
    /// Ends a rewarded watch that is still waiting, as a new watch would; one on show goes on.
    void stop_waiting_for_rewarded();
    /// Gives up when nothing is available in time, counts unscaled time, and leaves the interstitial cooldown alone.
    void watch_rewarded_async(callback on_watched, float maxStartTimeoutSec);

    static bool is_interstitials_enabled();
    bool is_interstitials_initialized() const { return m_inter_ads_initialized; }
    bool is_attribution_allows_initerstitial_ads() const { return m_is_attribution_allows_initerstitial_ads; }
    bool is_interstitial_ads_cooldown_passed() const { return m_inter_ads_cooldown <= 0; }
    bool is_interstitial_ads_available() const;
    float interstitials_ad_cooldown_s() const { return m_interstitials_cooldown; }

    /// Applies the attribution filter, once a run.
    void initialize_interstitial_ads_and_reset_cooldown(const AttributionConfig& attributionConfig);
    void reset_interstitial_ads_cooldown(bool first_open);

    /// Tells `on_ready` whether one was shown, and then restarts the cooldown either way.
    void watch_interstitial_if_needed(callback on_ready);
    void watch_interstitial(callback on_ready);

private:
    enum class clock { scaled, unscaled };

    Task<> count_cooldown_down();
    Task<> run_interstitial(callback on_ready);
    Task<> run_rewarded(callback on_watched);
    Task<> run_rewarded_with_timeout(callback on_watched, float timeout);
    static Task<> show_rewarded(callback on_watched, clock grace_clock);
    static Task<> wait_for_late_reward(const ad_showing& showing, clock grace_clock);

    mediation& m_client;
    /// Nothing passes until the filter has been applied.
    float m_inter_ads_cooldown = std::numeric_limits<float>::max();
    float m_interstitials_cooldown = DefaultInterstitialCooldown;
    bool m_inter_ads_initialized = false;
    bool m_is_attribution_allows_initerstitial_ads = false;
    bool m_is_waiting_for_rewarded = false;

    TaskScope m_countdown;
    TaskScope m_interstitial_watch;
    TaskScope m_rewarded_watch;
    TaskScope m_timed_watch;
};

}  // namespace tarvelon
