/*
 * Keeps two units of one advertisement type loaded by turning each load result into state for its
 * unit and, after a failure, into a delayed retry. The normal unit is retried without a limit. The
 * high-CPM unit is retried only while its history allows, and that history in turn learns of the
 * unit's fills and failures.
 */
#include "ads/ad_units.h"

#include "engine/log.h"
#include "engine/waits.h"
#include "services/context.h"
#include "services/developer_constants.h"

namespace tarvelon {

ad_units::ad_units(ad_type type, std::string normal_id, std::string high_cpm_id, IMediationService& service)
    : m_type(type),
      m_service(service),
      m_normal{std::move(normal_id)},
      m_high_cpm{std::move(high_cpm_id)},
      m_history(type, context::current().m_config, engine::Port<IPreferences>()) {}

void ad_units::start() {
    m_callbacks += m_service.On(format()).Loaded.Subscribe(this, &ad_units::on_loaded);
    m_callbacks += m_service.On(format()).LoadFailed.Subscribe(this, &ad_units::on_load_failed);
    load_now(m_normal.id);
    request_high_cpm("REQUEST", "START HCMP AD REQUEST IS NOT ALLOWED");
}

void ad_units::load_now(const std::string& id) {
    // Marked before the call, so that an answer arriving inside it is not overwritten.
    unit_of(id).loading = true;
    m_service.Load(format(), id);
}

void ad_units::load_on_trigger() {
    if (is_idle(m_normal)) {
        trace("REQUEST ON TRIGGER");
        load_now(m_normal.id);
    }
    if (is_idle(m_high_cpm)) {
        request_high_cpm("REQUEST HCPM ON TRIGGER", "OUT OF ATTEMPTS HCPM ON TRIGGER");
    }
}

void ad_units::clear_history(bool request_now) {
    m_history.clear();
    // This request does not ask the history first, unlike those made through `request_high_cpm`.
    if (request_now) {
        load_now(m_high_cpm.id);
    }
}

void ad_units::show() {
    m_service.Show(format(), m_service.IsReady(m_high_cpm.id) ? m_high_cpm.id : m_normal.id);
}

void ad_units::request_high_cpm(std::string_view requested, std::string_view refused) {
    const bool allowed = m_history.can_try_load(m_high_cpm.attempts);
    trace(allowed ? requested : refused);
    if (allowed) {
        load_now(m_high_cpm.id);
    }
}

void ad_units::on_loaded(const std::string& id) {
    log::Info("{} {}", m_type == ad_type::rewarded ? "OnRewardedAdLoadedEvent" : "Interstitial.OnAdLoadedEvent", id);
    // Replaces the whole record, which clears `loading` and puts `attempts` back to 0.
    unit_of(id) = {id};
    if (id == m_high_cpm.id) {
        m_history.on_loaded();
        trace("LOADED");
    }
}

void ad_units::on_load_failed(const std::string& id) {
    log::Info("{} {}", m_type == ad_type::rewarded ? "OnRewardedAdLoadFailedEvent" : " ", id);
    unit& failed = unit_of(id);
    failed.loading = false;
    // Counted before the delay is worked out, so the normal unit waits 2^1 = 2 seconds after its
    // first failure and 4 after its second.
    ++failed.attempts;
    if (id == m_high_cpm.id) {
        on_high_cpm_load_failed();
    } else {
        m_retries.Start(retry(id, exponential_retry_delay(failed.attempts)));
    }
}

void ad_units::on_high_cpm_load_failed() {
    trace("LOAD FAILED");
    // The history may save a higher session number here, but the check below still uses this run's
    // number, so counting a failed session does not by itself end the retries.
    if (m_history.on_load_failed(m_high_cpm.attempts)) {
        trace("NO FILL COUNTER INCREASE");
    }
    if (m_history.can_try_load(m_high_cpm.attempts)) {
        m_retries.Start(retry(m_high_cpm.id, m_history.retry_delay(m_high_cpm.attempts)));
    } else {
        trace("OUT OF ATTEMPTS");
    }
}

// Takes the id by value, since the caller's reference may be gone when the delay ends. The trigger
// switch is read once, before the delay.
Task<> ad_units::retry(std::string id, double delay) {
    if (!context::current().m_config.ad_hcpm_use_triggers) {
        co_await Delay(delay);
        load_now(id);
    }
}

void ad_units::trace(std::string_view header) const {
    if (developer_constants::instance().developer_build) {
        log::Info("HCPM {} AD {} at {}\nAD Unit: {}\n{}", m_type == ad_type::rewarded ? "REWARDED" : "INTERSTITIALS",
                  header, engine::Time(), m_high_cpm.id, m_history.describe(m_high_cpm.attempts));
    }
}

}  // namespace tarvelon
