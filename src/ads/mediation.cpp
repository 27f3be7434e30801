/*
 * Runs rewarded and interstitial advertisements from the service's start to the end of each ad.
 * initialize subscribes to the start callback, then starts the service and the polling loop;
 * on_service_initialized hooks up each set of units and starts its loads. A show raises m_ads_on,
 * and the hidden or display-failed callback lowers it, reloads the unit and signals the game. The
 * availability getters answer from flags that update_availability refreshes on every poll and
 * after every show.
 */
#include "ads/mediation.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/ad_revenue_report.h"
#include "engine/log.h"
#include "services/context.h"
#include "services/developer_constants.h"
#include "services/mmp.h"
#include "toolkit/utilities.h"

namespace tarvelon {
namespace {

// The availability flags can lag behind a finished load or a lost connection by about this long.
constexpr double PollSeconds = 1;

// Log texts for one ad format, so that a single listen can serve both formats.
struct LogNames {
    const char* displayed;
    const char* clicked;
    const char* revenuePaid;
    const char* hidden;
    const char* displayFailed;
};

constexpr LogNames RewardedNames{"OnRewardedAdDisplayedEvent", "OnRewardedAdClickedEvent",
                                 "OnRewardedAdRevenuePaidEvent", "OnRewardedAdHiddenEvent",
                                 "OnRewardedAdFailedToDisplayEvent"};
constexpr LogNames InterstitialNames{"Interstitial.OnAdDisplayedEvent", "Interstitial.OnAdDisplayedEvent",
                                     "Interstitial.OnAdRevenuePaidEvent", "Interstitial.OnAdHiddenEvent",
                                     "Interstitial.OnAdDisplayFailedEvent"};

const developer_constants& Build() {
    return developer_constants::instance();
}

/// A handler that logs the callback's name and unit before it acts.
auto Logged(const char* name, std::function<void(const std::string&)> act) {
    return [name, act = std::move(act)](const std::string& id) {
        log::Info("{} {}", name, id);
        act(id);
    };
}

}  // namespace

// m_service is declared before both sets of units, so it is already bound when they receive it.
mediation::mediation()
    : m_service(engine::Port<IMediationService>()),
      m_rewarded(ad_type::rewarded, Build().rewarded_ad_unit_id, Build().rewarded_ad_unit_id_high_cpm, m_service),
      m_interstitials(ad_type::interstitials, Build().interstitial_ad_unit_id, Build().interstitial_ad_unit_id_high_cpm,
                      m_service) {}

mediation& mediation::instance() {
    return engine::Singleton<mediation>();
}

void mediation::initialize(bool use_interstitials) {
    // The polling loop never returns, so a busy m_poll means that the service has been started.
    if (m_poll.IsBusy()) {
        return;
    }
    log::Info("mediation initialize");
    m_use_interstitials = use_interstitials;
    // Subscribed before Initialize, so that a start reported from inside that call is still heard.
    m_callbacks += m_service.Initialized.Subscribe(this, &mediation::on_service_initialized);
    const std::vector ids{m_interstitials.normal_id(), m_rewarded.normal_id(), m_interstitials.high_cpm_id(),
                          m_rewarded.high_cpm_id()};
    m_service.SetSdkKey(Build().mediation_sdk_key);
    m_service.SetExtraParameter("disable_b2b_ad_unit_ids", fmt::to_string(fmt::join(ids, ",")));
    m_service.Initialize(ids);
    m_poll.Start(poll_availability());
}

void mediation::load_non_ready_ad_on_trigger(bool rewarded, bool interstitial, float interstitial_cooldown) {
    // In trigger mode the exchange stores the current frame and yields the one stored before:
    // calls in frames 7, 7 and 8 pass, stop and pass. A call with both flags false still uses up
    // its frame.
    if (!context::current().m_config.ad_hcpm_use_triggers ||
        std::exchange(m_last_trigger_frame, engine::FrameCount()) == engine::FrameCount()) {
        return;
    }
    if (rewarded) {
        m_rewarded.load_on_trigger();
    }
    // The time compared here is set at the service's start and whenever an interstitial is hidden
    // or fails to display.
    if (interstitial && m_use_interstitials &&
        engine::Time() - m_last_interstitial_request_time > interstitial_cooldown) {
        m_interstitials.load_on_trigger();
    }
}

void mediation::clear(bool request_ad_now) {
    if (Build().developer_build) {
        log::Info("CLEAR HCMP STATE DATA!");
    }
    m_rewarded.clear_history(request_ad_now);
    // The interstitial history is forgotten even when interstitials are off, but then no load is
    // requested.
    m_interstitials.clear_history(request_ad_now && m_use_interstitials);
}

void mediation::on_service_initialized() {
    mmp::finish_initialize();
    // Listening comes before start, so that callbacks of the very first loads find their handlers.
    listen(m_rewarded);
    m_rewarded.start();
    if (m_use_interstitials) {
        listen(m_interstitials);
        m_interstitials.start();
        m_last_interstitial_request_time = engine::Time();
        m_service.SetUnitParameter(m_interstitials.high_cpm_id(), "disable_auto_retries", "true");
        m_service.SetUnitParameter(m_interstitials.normal_id(), "disable_auto_retries", "true");
    }
    m_ready = true;
}

void mediation::listen(ad_units& units) {
    const ad_type type = units.type();
    const LogNames& names = type == ad_type::rewarded ? RewardedNames : InterstitialNames;
    const IMediationService::Callbacks& on = m_service.On(units.format());
    // These handlers outlive the call. They copy the type and refer only to members and to the
    // constant name tables, never to locals of listen.
    const auto send = [type](stream<ad_type>& signal) { return [type, &signal](auto&) { signal.send(type); }; };
    const auto gone = [this, &units](stream<ad_type>& signal) {
        return [this, &units, &signal](const std::string& id) { on_ad_gone(units, id, signal); };
    };
    m_callbacks += on.Displayed.Subscribe(Logged(names.displayed, send(on_video_displayed)));
    m_callbacks += on.Clicked.Subscribe(Logged(names.clicked, [](auto&) {}));
    m_callbacks += on.RewardReceived.Subscribe(Logged("OnRewardedAdReceivedRewardEvent", send(on_video_do_reward)));
    m_callbacks += on.Hidden.Subscribe(Logged(names.hidden, gone(on_video_hidden)));
    m_callbacks += on.DisplayFailed.Subscribe(Logged(names.displayFailed, gone(on_video_failed)));
    m_callbacks += on.RevenuePaid.Subscribe([type, &names](const AdImpression& impression) {
        log::Info("{} {}", names.revenuePaid, impression.AdUnitId);
        track_ad_revenue(impression, type);
    });
}

void mediation::on_ad_gone(ad_units& units, const std::string& id, stream<ad_type>& signal) {
    // Stops at zero, so an end without a counted show cannot cancel out a later one.
    m_ads_on = std::max(m_ads_on - 1, 0);
    units.load_now(id);
    if (units.type() == ad_type::interstitials) {
        m_last_interstitial_request_time = engine::Time();
    }
    // Sent last, so that listeners find the ad already uncounted and its reload requested.
    signal.send(units.type());
}

bool mediation::show(ad_units& units) {
    const bool isReady = units.is_ready();
    if (isReady) {
        // Counted before the show: if the failure arrives inside units.show(), the count goes 0,
        // 1, 0. Counting afterwards would give 0, 0, 1 and leave is_ad_on stuck at true.
        ++m_ads_on;
        units.show();
    }
    // Refreshed at once, since the unit just used may no longer be ready and the next poll can be
    // a second away.
    update_availability();
    return isReady;
}

void mediation::update_availability() {
    const bool isOnline = internet_connection::valid();
    m_reward_available = isOnline && m_rewarded.is_ready();
    m_inter_available = isOnline && m_use_interstitials && m_interstitials.is_ready();
}

Task<> mediation::poll_availability() {
    while (true) {
        update_availability();
        co_await Delay(PollSeconds);
    }
}

}  // namespace tarvelon
