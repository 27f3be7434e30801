#pragma once

#include <string>

#include "engine/json_cursor.h"
#include "engine/ports/i_consent_service.h"
#include "engine/record.h"

namespace tarvelon {

/// A JSON object that is kept as text, for a reader that comes later.
struct JsonText {
    std::string text = "{}";

    void ReadJson(const JsonReader& reader);
    void WriteJson(JsonWriter writer) const;
};

/// How the outside services behave, under the keys of the settings file. With the defaults nothing needs a network.
struct ServiceSettings {
    /// Answers with {"timestamp": milliseconds since 1970}. Empty: the device's clock.
    std::string time_url;
    /// Answers with one JSON object. Empty: the object that ships with the game.
    std::string remote_config_url;
    /// Members laid over the shipped remote configuration.
    JsonText remote_config;
    /// Members laid over the shipped build constants: tokens, keys, unit ids and addresses.
    JsonText build_constants;

    std::string install_network = "Organic";
    std::string install_campaign;

    /// The status until the player has answered.
    ConsentStatus consent_status = ConsentStatus::Required;

    bool ads_fill = true;
    bool ads_high_cpm_fill = true;
    bool ads_fail_display = false;
    double ad_seconds = 5;

    TARVELON_RECORD(time_url, remote_config_url, remote_config, build_constants, install_network, install_campaign,
                    consent_status, ads_fill, ads_high_cpm_fill, ads_fail_display, ad_seconds)
};

}  // namespace tarvelon
