/*
 * Runs every watch as a task that follows an `ad_showing` until it is rewarded, hidden or failed,
 * and then tells the listener. A rewarded watch first waits for an advertisement, while an
 * interstitial is refused at once when none is ready. Plain rewarded, timed rewarded and
 * interstitial watches have a task scope each, so a new one replaces only its own kind. A separate
 * task counts down the interstitial cooldown, which plain rewarded watches and
 * `watch_interstitial_if_needed` set again when they end.
 */
#include "ads/ads.h"

#include <algorithm>

#include "ads/ad_showing.h"
#include "core/remote_settings/remote_settings.h"
#include "engine/completion.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/scope_exit.h"
#include "services/analytics.h"
#include "services/mmp.h"
#include "services/older/application.h"
#include "toolkit/utilities.h"

namespace tarvelon {
namespace {

constexpr std::string_view c_first_time_initialize = "c_first_time_initialize";
constexpr std::string_view c_first_interstitial_ad_shown = "c_first_interstitial_ad_shown";
// Ten steps of half a second give a late reward 5 seconds to arrive.
constexpr int LateRewardSteps = 10;
constexpr double LateRewardStepSeconds = 0.5;

IPreferences& Preferences() {
    return engine::Port<IPreferences>();
}

void Tell(const ads::callback& listener, bool result) {
    if (listener) {
        listener(result);
    }
}

// Covers a watch that was replaced or stopped, whose callback never runs. A watch that finishes
// answers from its callback while still running, so this false can only come after the real
// answer.
Task<> RefuseWhenEnded(TaskHandle watch, Completion<bool> answer) {
    co_await WaitWhile([&watch] { return watch.IsRunning(); });
    answer.Complete(false);
}

void CountRewardedWatch() {
    int& count = application::instance().data.ads_save_data.rewarded_ad_watched_count;
    count = SaturatingAdd(count, 1);
    analytics::on_rewarded_ad_watched();
}

}  // namespace

ads::ads() : m_client(mediation::instance()) {
    ad_showing::prepare();
}

ads& ads::instance() {
    return engine::Singleton<ads>();
}

void ads::initialize() {
    if (is_interstitials_enabled() && !m_countdown.IsBusy()) {
        m_countdown.Start(count_cooldown_down());
    }
}

bool ads::is_watching() const {
    return m_client.is_ad_on();
}

bool ads::is_rewarded_ads_available() const {
    return m_client.is_reward_available();
}

bool ads::is_watch_blocked() const {
    const DateTime freeUntil = application::instance().data.shop_save_data.no_ads_save_data.end_time.value;
    // A running no-ads period keeps the button open even with no advertisement ready.
    return !is_rewarded_ads_available() && freeUntil <= time::now();
}

void ads::watch_rewarded(callback on_watched) {
    m_rewarded_watch.Restart(run_rewarded(std::move(on_watched)));
}

Task<bool> ads::watch_rewarded_and_wait() {
    const Completion<bool> answer;
    const TaskHandle watch = m_rewarded_watch.Restart(run_rewarded([answer](bool paid) { answer.Complete(paid); }));
    TaskScope guard;
    guard.Start(RefuseWhenEnded(watch, answer));
    co_return co_await answer.Wait();
}

void ads::stop_waiting_for_rewarded() {
    // The flag is dropped before the advertisement is shown, so this cannot cut off one on screen.
    if (m_is_waiting_for_rewarded) {
        m_rewarded_watch.CancelAll();
    }
}

void ads::watch_rewarded_async(callback on_watched, float maxStartTimeoutSec) {
    m_timed_watch.Restart(run_rewarded_with_timeout(std::move(on_watched), maxStartTimeoutSec));
}

bool ads::is_interstitials_enabled() {
    return remote_settings::Current().EnableInterstitials;
}

bool ads::is_interstitial_ads_available() const {
    return is_interstitials_enabled() && m_inter_ads_initialized && m_client.is_interstitial_available();
}

void ads::initialize_interstitial_ads_and_reset_cooldown(const AttributionConfig& attributionConfig) {
    // The switch is tested first, so a call made while interstitials are off does not use up the
    // one initialization.
    if (!is_interstitials_enabled() || std::exchange(m_inter_ads_initialized, true)) {
        return;
    }
    log::Info("ads.initialize_interstitial_ads_and_reset_cooldown called");
    // Without a match the filter stays closed and the cooldown keeps its default of 120 seconds. A
    // matched source with a negative cooldown gets 0.
    if (const auto* source = attributionConfig.Match(mmp::get_network_name(), mmp::get_campaign_name())) {
        m_is_attribution_allows_initerstitial_ads = true;
        m_interstitials_cooldown = static_cast<float>(std::clamp<double>(source->cooldown, 0, INT32_MAX));
    }
    // The key has to be read before the next line writes it. Its absence marks the first open,
    // which waits 120 seconds even if the matched source asks for 30.
    reset_interstitial_ads_cooldown(!Preferences().HasKey(c_first_time_initialize));
    Preferences().SetInt(c_first_time_initialize, 1);
    mmp::update_ads_availability(m_is_attribution_allows_initerstitial_ads);
}

void ads::reset_interstitial_ads_cooldown(bool first_open) {
    if (is_interstitials_enabled()) {
        m_inter_ads_cooldown = first_open ? DefaultInterstitialCooldown : m_interstitials_cooldown;
        log::Info("ads.reset_interstitial_ads_cooldown: {}", m_inter_ads_cooldown);
    }
}

void ads::watch_interstitial_if_needed(callback on_ready) {
    m_client.load_non_ready_ad_on_trigger(false, true, m_interstitials_cooldown);
    watch_interstitial([this, on_ready = std::move(on_ready)](bool shown) {
        Tell(on_ready, shown);
        reset_interstitial_ads_cooldown(false);
    });
}

void ads::watch_interstitial(callback on_ready) {
    m_interstitial_watch.Restart(run_interstitial(std::move(on_ready)));
}

Task<> ads::count_cooldown_down() {
    while (true) {
        // At the starting value, the largest float, taking away 1 is lost in rounding, so the
        // countdown changes nothing until a reset gives it a real number. After that it runs on
        // below zero, which still counts as passed.
        --m_inter_ads_cooldown;
        co_await Delay(1);
    }
}

Task<> ads::run_interstitial(callback on_ready) {
    if (!is_interstitials_enabled() || !m_client.is_interstitial_available()) {
        Tell(on_ready, false);
        co_return;
    }
    analytics::log_event("applovin_interstitial_start");
    const ad_showing showing(ad_type::interstitials);
    co_await WaitUntil([&showing] { return showing.is_over(); });
    Tell(on_ready, !showing.failed);
    if (!showing.failed) {
        Preferences().SetInt(c_first_interstitial_ad_shown, 1);
    }
    analytics::log_event("applovin_interstitial_end");
}

Task<> ads::run_rewarded(callback on_watched) {
    {
        m_is_waiting_for_rewarded = true;
        const ScopeExit waited([this] { m_is_waiting_for_rewarded = false; });
        co_await WaitUntil([this] { return is_rewarded_ads_available(); });
    }
    co_await show_rewarded(on_watched, clock::scaled);
    // Until the key for a shown interstitial exists, each rewarded watch sets the default 120
    // seconds; after that, the cooldown in `m_interstitials_cooldown`.
    reset_interstitial_ads_cooldown(!Preferences().HasKey(c_first_interstitial_ad_shown));
}

Task<> ads::run_rewarded_with_timeout(callback on_watched, float timeout) {
    const double deadline = engine::UnscaledTime() + timeout;
    co_await WaitUntil([this, deadline] { return is_rewarded_ads_available() || engine::UnscaledTime() > deadline; });
    // Asked again because either condition may have ended the wait; an advertisement that is ready
    // wins even past the deadline.
    if (is_rewarded_ads_available()) {
        co_await show_rewarded(on_watched, clock::unscaled);
    } else {
        Tell(on_watched, false);
    }
}

Task<> ads::show_rewarded(callback on_watched, clock grace_clock) {
    analytics::log_event("applovin_rewarded_start");
    const ad_showing showing(ad_type::rewarded);
    // A showing with no unit ready has failed already, so without this frame the listener could be
    // told inside the call that started the watch.
    co_await NextFrame();
    co_await WaitUntil([&showing] { return showing.is_over(); });
    if (showing.rewarded) {
        analytics::log_event("applovin_rewarded_end");
    } else if (!showing.failed) {
        // Hidden but not rewarded may only mean that the reward signal comes second, and `showing`
        // goes on listening for it.
        co_await wait_for_late_reward(showing, grace_clock);
    }
    if (showing.rewarded) {
        CountRewardedWatch();
    } else {
        analytics::log_event("ad_finished_without_reward");
    }
    Tell(on_watched, showing.rewarded);
}

Task<> ads::wait_for_late_reward(const ad_showing& showing, clock grace_clock) {
    for (int step = 1; step <= LateRewardSteps; ++step) {
        if (grace_clock == clock::scaled) {
            co_await Delay(LateRewardStepSeconds);
        } else {
            co_await UnscaledDelay(LateRewardStepSeconds);
        }
        // A reward that comes 1.2 seconds after closing is seen at step 3, after 1.5 seconds, and
        // logs `close_before_reward_3`.
        if (showing.rewarded) {
            analytics::log_event("applovin_rewarded_end");
            analytics::log_event(fmt::format("close_before_reward_{}", step));
            co_return;
        }
    }
    analytics::log_event("close_before_reward_false");
}

}  // namespace tarvelon
