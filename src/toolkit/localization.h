#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/record.h"

namespace tarvelon {

/// The older layer's own texts, one column of a CSV table. The game's screens use the string tables instead.
namespace localization {

/// Each name is also the name of its column.
enum class language_name { english, german, russian };

inline std::string data_path() {
    return "localization/data";
}
language_name language();
/// Further tables, read after the main one at the next load.
void set_external_files(std::vector<std::string> paths);

/// Empty for an unknown key, and before a language is loaded.
std::string localize(const std::string& key);

void set_language(int name);
void set_language(language_name name, bool refresh_localizations);
/// Throws `std::out_of_range` at a row without the "id" column or the language's.
void load_language(const std::string& file_name, const std::string& language);

/// Asks the labels on screen to look their texts up again.
const Event<>& refresh_requested();

}  // namespace localization

struct localized_string {
    std::string m_id;
    TARVELON_RECORD(m_id)

    std::string get_localized_text() const { return localization::localize(m_id); }
};

}  // namespace tarvelon
