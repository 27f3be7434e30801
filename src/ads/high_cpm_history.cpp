/*
 * Decides whether and how soon the high-CPM unit of one type may be requested, from two facts kept
 * in the preferences: a session number and a mark that the unit was filled. Both are read at
 * construction, and a failed session raises only the saved number, so it takes effect in a later
 * run. Trigger mode is tested before adaptive mode and has limits of its own; with neither,
 * requests go on without limit.
 */
#include "ads/high_cpm_history.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/enum_names.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view c_ads_sessions_count_key_prefix = "applovin_ads_sessions_count_";
constexpr std::string_view c_ads_filled_key_prefix = "c_ads_filled_";
constexpr int c_max_ads_progression_steps_per_session = 6;

}  // namespace

double exponential_retry_delay(int attempts) {
    // One attempt gives 2 seconds, three give 8, and from six on it stays at 64.
    return std::exp2(std::min(attempts, c_max_ads_progression_steps_per_session));
}

// The session number and the fill mark are read through the keys built just before them, so the
// members must be declared in this order. A missing number counts as 1, a negative one as 0.
high_cpm_history::high_cpm_history(ad_type type, const config& tuning, IPreferences& preferences)
    : m_tuning(tuning),
      m_preferences(preferences),
      m_sessions_key(fmt::format("{}{}", c_ads_sessions_count_key_prefix, EnumName(type))),
      m_filled_key(fmt::format("{}{}", c_ads_filled_key_prefix, EnumName(type))),
      m_session_number(std::max(preferences.GetInt(m_sessions_key, 1), 0)),
      m_filled(preferences.HasKey(m_filled_key)) {}

bool high_cpm_history::can_try_load(int attempts) const {
    // The session limit is inclusive and the attempt limit exclusive: with both at 3, session 3
    // may still try, but not after three failures.
    const bool hasSessionsLeft = m_session_number <= session_limit();
    const bool hasAttemptsLeft = attempts < attempt_limit();
    if (m_tuning.ad_hcpm_use_triggers) {
        return m_filled || (hasSessionsLeft && hasAttemptsLeft);
    }
    // Here a fill lifts only the session limit, whereas in trigger mode it lifts both.
    return !is_adaptive() || ((m_filled || hasSessionsLeft) && hasAttemptsLeft);
}

double high_cpm_history::retry_delay(int attempts) const {
    // Halving cancels the first doubling, so the first failure waits exactly the base: a base of
    // 10 gives 10, 20 and then 40 seconds.
    return exponential_retry_delay(attempts) * (is_adaptive() ? base_delay() / 2 : 1);
}

std::string high_cpm_history::describe(int attempts) const {
    std::string text = fmt::format(
        "Use adaptive: {}\nUse triggers: {}\nWas filled: {}\nNo fill session: {}; limit = {}\n"
        "Current session attempt: {}; limit = {}",
        m_tuning.ad_hcpm_use_adaptive, m_tuning.ad_hcpm_use_triggers, m_filled, m_session_number, session_limit(),
        attempts + 1, attempt_limit());
    if (is_adaptive() && is_first_session()) {
        text += fmt::format("; first session threshold = {}", m_tuning.ad_hcpm_first_session_no_fill_threshold);
    }
    if (is_adaptive()) {
        text += fmt::format("\nDelay start {} current base (base * 2^x): {}; limit = {};  actual = {}",
                            m_tuning.ad_hcpm_start_initial_delay_sec, base_delay(),
                            m_tuning.ad_hcpm_max_initial_delay_sec, attempts > 0 ? retry_delay(attempts) : 0);
    }
    return text;
}

void high_cpm_history::on_loaded() {
    if (m_tuning.ad_hcpm_use_triggers) {
        m_session_number = 1;
        store_session_number(m_session_number);
    } else if (is_adaptive() && !m_filled) {
        m_preferences.SetInt(m_filled_key, 1);
        // Takes back a failure counted earlier in this run: session 2 had saved 3, and the fill
        // saves 2 again.
        store_session_number(m_session_number);
    }
    m_filled = true;
}

bool high_cpm_history::on_load_failed(int attempts) {
    if (m_filled || !counts_as_no_fill(attempts)) {
        return false;
    }
    // `m_session_number` stays as it is, so repeated failures in session 2 all save 3 and the
    // session counts once.
    store_session_number(SaturatingAdd(m_session_number, 1));
    return true;
}

void high_cpm_history::clear() {
    m_preferences.DeleteKey(m_sessions_key);
    m_preferences.DeleteKey(m_filled_key);
    Flush(m_preferences, m_sessions_key);
    m_filled = false;
    // With its key deleted, the number starts at 1 in a later run, while this run goes on from 0.
    m_session_number = 0;
}

bool high_cpm_history::counts_as_no_fill(int attempts) const {
    if (m_tuning.ad_hcpm_use_triggers) {
        return attempts == attempt_limit();
    }
    return is_adaptive() && (attempts >= m_tuning.ad_hcpm_no_fill_limit_per_session ||
                             (is_first_session() && attempts == m_tuning.ad_hcpm_first_session_no_fill_threshold));
}

std::int64_t high_cpm_history::attempt_limit() const {
    if (m_tuning.ad_hcpm_use_triggers) {
        return is_first_session() ? m_tuning.ad_hcpm_triggers_ecpm_request_limit_session_1
                                  : m_tuning.ad_hcpm_triggers_ecpm_request_limit_session_default;
    }
    return is_first_session() ? m_tuning.ad_hcpm_first_session_no_fill_limit
                              : m_tuning.ad_hcpm_no_fill_limit_per_session;
}

std::int64_t high_cpm_history::session_limit() const {
    return m_tuning.ad_hcpm_use_triggers ? m_tuning.ad_hcpm_triggers_ecpm_disable_after_no_fill_sessions
                                         : m_tuning.ad_hcpm_max_sessions_without_fill;
}

double high_cpm_history::base_delay() const {
    // A start of 10 and an increment of 5 give 20 in session 3, unless the maximum is lower.
    const double grown = m_tuning.ad_hcpm_start_initial_delay_sec +
                         m_tuning.ad_hcpm_delay_increment_per_session * (m_session_number - 1);
    return std::min(grown, m_tuning.ad_hcpm_max_initial_delay_sec);
}

void high_cpm_history::store_session_number(int number) {
    SaveInt(m_preferences, m_sessions_key, number);
}

}  // namespace tarvelon
