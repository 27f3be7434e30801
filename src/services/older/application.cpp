/*
 * Loads the player's save, brings it up to the current version and stores it, and builds the
 * support mail link. `initialize_save_data` has the stored text upgraded as raw JSON, before
 * `save_data` is filled from it, then adds a missing guid and saves. The language, app version and
 * music subscription are set up only after that save.
 */
#include "services/older/application.h"

#include <sys/utsname.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/saved_record.h"
#include "services/developer_constants.h"
#include "services/older/sounder2.h"
#include "services/sign_in.h"
#include "toolkit/debug.h"
#include "toolkit/guid.h"

namespace tarvelon {
namespace {

/// Earlier records stored their version as a reactive value.
int StoredVersion(const Json& record) {
    Json version = record.value("version", Json(0));
    // `contains` is false for a plain number, so both forms work: 7 stays 7, and an object whose
    // `data` is 7 becomes 7.
    if (version.contains("data")) {
        version = Json(version["data"]);
    }
    int number = 0;
    ReadValue(JsonReader(version), number);
    return number;
}

std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Bytes from 0x80 up are escaped one by one, so a multi-byte letter becomes several
        // groups. "a b" gives "a%20b", and a line break "%0A".
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string SupportMailBody() {
    constexpr std::string_view Rule = "------------------------------------";
    // Zeroed first, so that the fields are empty texts if `uname` fails.
    utsname device{};
    uname(&device);
    return fmt::format("{}\n{}\nDevice Type: {}\nDevice OS: {} {}\nBuild: {}\nSupport ID: {}\n{}\n\n\n",
                       localization::localize("SUPPORT_EMAIL_BODY"), Rule, device.machine, device.sysname,
                       device.release, developer_constants::app_version(), sign_in::get_user_id(), Rule);
}

}  // namespace

application& application::instance() {
    return engine::Singleton<application>();
}

void application::initialize_save_data() {
    debug::log("initialize");
    auto& preferences = engine::Port<IPreferences>();
    preferences.DeleteKey("TEST");
    ReadSavedText(preferences, save_data::key_name,
                  [this](std::string_view text) { data = load_and_update_save_data_from_json_string(text); });
    // Done before the save, so that a new guid is written along with it.
    if (data.guid.empty()) {
        data.guid = NewGuid();
    }
    save();

    // English is set at each start, whatever language the save held.
    data.settings_save_data.language.set_data(localization::language_name::english);
    data.system_save_data.app_version = developer_constants::app_version();
    data.settings_save_data.music.subscribe(m_subscriptions, [](bool on) { sounder2::instance().enable_music(on); });
}

save_data application::load_and_update_save_data_from_json_string(std::string_view save_data_json) const {
    Json record;
    JsonReader::Parse(save_data_json, JsonRules::Lenient, [&](const JsonReader& root) {
        // The version lookup and the assignment below need an object.
        if (!root.Node().is_object()) {
            root.Fail("expected an object");
        }
        record = root.Node();
    });
    // Read once, before any updater can change the record.
    const int version = StoredVersion(record);
    for (const save_data_updater& updater : m_save_data_updaters) {
        // An updater for the save's own version runs too: a save at 5 skips updater 4 and runs 5
        // and 6, in list order, each on the result of the one before.
        if (updater.version >= version) {
            updater.update(record);
        }
    }
    // Stamped before reading, so that `loaded` carries the current version.
    record["version"] = save_data::current_version;
    save_data loaded;
    ReadValue(JsonReader(record), loaded);
    return loaded;
}

bool application::save() const {
    // While saving is not allowed, nothing is written and the result is false.
    return saving_allowed && SaveRecord(engine::Port<IPreferences>(), save_data::key_name, data);
}

void application::delete_local() {
    // Replaces only the stored text; `data` stays in memory, and a later `save` writes it again.
    SaveText(engine::Port<IPreferences>(), save_data::key_name, "");
}

bool application::is_need_to_enable_cloud_save() const {
    return sign_in::is_signed_in_with_email() && !data.cloud_save_data.enabled;
}

std::string application::get_game_name() {
    return developer_constants::instance().game_name;
}

std::string application::get_store_url() {
    return developer_constants::instance().store_url;
}

std::string application::get_mailus_url() {
    // Subject and body are encoded because a raw "&" or line break would cut the link short.
    return fmt::format("mailto:{}?subject={}&body={}", developer_constants::instance().support_address,
                       UrlEncoded(get_game_name()), UrlEncoded(SupportMailBody()));
}

}  // namespace tarvelon
