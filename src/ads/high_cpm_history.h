#pragma once

#include <string>

#include "engine/ports/i_preferences.h"
#include "services/config.h"
#include "services/game_terms.h"

namespace tarvelon {

/// How one type's high-CPM unit has fared on this install, and so how often it may still be asked for. A launch in
/// which it never fills counts against it; after a few of those it is left alone.
class high_cpm_history {
public:
    high_cpm_history(ad_type type, const config& tuning, IPreferences& preferences);

    /// The number of launches without a fill, from 1.
    int session_number() const { return m_session_number; }
    bool is_filled() const { return m_filled; }

    /// `attempts` counts the failed loads since the last fill.
    bool can_try_load(int attempts) const;
    double retry_delay(int attempts) const;
    std::string describe(int attempts) const;

    void on_loaded();
    /// True when this failure counted the launch as one without a fill.
    bool on_load_failed(int attempts);
    void clear();

private:
    bool is_adaptive() const { return m_tuning.ad_hcpm_use_adaptive && !m_tuning.ad_hcpm_use_triggers; }
    bool is_first_session() const { return m_session_number < 2; }
    bool counts_as_no_fill(int attempts) const;
    std::int64_t attempt_limit() const;
    std::int64_t session_limit() const;
    double base_delay() const;
    void store_session_number(int number);

    const config& m_tuning;
    IPreferences& m_preferences;
    std::string m_sessions_key;
    std::string m_filled_key;
    int m_session_number;
    bool m_filled;
};

/// Seconds until an ordinary unit is asked for again: 2, 4, 8 and so on up to 64.
double exponential_retry_delay(int attempts);

}  // namespace tarvelon
