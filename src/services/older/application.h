#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/older/save_data.h"
#include "toolkit/math.h"

namespace tarvelon {

/// Holds the older save record, which the boot loads, migrates and writes back once a run.
class application {
public:
    static application& instance();

    /// Always ends with a usable record: an unreadable one is kept aside and a fresh one takes its place.
    void initialize_save_data();
    /// Throws `JsonError`.
    save_data load_and_update_save_data_from_json_string(std::string_view save_data_json) const;
    /// False when saving is not allowed, or the store refuses.
    bool save() const;
    static void delete_local();

    bool is_need_to_enable_cloud_save() const;
    static std::string get_game_name();
    static std::string get_store_url();
    static std::string get_store_write_review_url() { return get_store_url(); }
    /// A mail to support that already names the device and the build.
    static std::string get_mailus_url();

    save_data data;
    bool saving_allowed = true;
    math::rect m_screen_safe_area;

private:
    /// Rewrites a record of `version` or older.
    struct save_data_updater {
        int version;
        std::function<void(Json&)> update;
    };

    std::vector<save_data_updater> m_save_data_updaters{{0, [](Json&) {}}};
    subscriptions m_subscriptions;
};

}  // namespace tarvelon
