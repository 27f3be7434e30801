#pragma once

#include <string>

#include "ads/high_cpm_history.h"
#include "engine/ports/i_mediation_service.h"
#include "engine/task.h"

namespace tarvelon {

/// The normal and the high-CPM unit of one type of advertisement, kept loaded. A failed load is tried again after a
/// growing delay, except in trigger mode, where only a trigger asks again.
class ad_units {
public:
    ad_units(ad_type type, std::string normal_id, std::string high_cpm_id, IMediationService& service);

    ad_type type() const { return m_type; }
    AdFormat format() const { return m_type == ad_type::rewarded ? AdFormat::Rewarded : AdFormat::Interstitial; }
    const std::string& normal_id() const { return m_normal.id; }
    const std::string& high_cpm_id() const { return m_high_cpm.id; }

    /// Listens to the service and makes the first requests.
    void start();
    void load_now(const std::string& id);
    /// Asks for the units that are neither loading nor ready.
    void load_on_trigger();
    void clear_history(bool request_now);

    bool is_ready() const { return m_service.IsReady(m_high_cpm.id) || m_service.IsReady(m_normal.id); }
    /// Prefers the high-CPM unit. One of the two must be ready.
    void show();

private:
    struct unit {
        std::string id;
        bool loading = false;
        /// Failed loads since the last fill.
        int attempts = 0;
    };

    unit& unit_of(const std::string& id) { return id == m_high_cpm.id ? m_high_cpm : m_normal; }
    bool is_idle(const unit& candidate) const { return !candidate.loading && !m_service.IsReady(candidate.id); }
    void request_high_cpm(std::string_view requested, std::string_view refused);
    void on_loaded(const std::string& id);
    void on_load_failed(const std::string& id);
    void on_high_cpm_load_failed();
    Task<> retry(std::string id, double delay);
    void trace(std::string_view header) const;

    ad_type m_type;
    IMediationService& m_service;
    unit m_normal;
    unit m_high_cpm;
    high_cpm_history m_history;
    Subscriptions m_callbacks;
    TaskScope m_retries;
};

}  // namespace tarvelon
