/*
 * Merges the JSON files of texts into one table and answers lookups from it: first in the selected
 * language, then in the first of the available ones, and at last with the key itself. The
 * constructor loads the table before it picks the language, and afterwards only
 * `SetSelectedLocale` changes that.
 */
#include "platform/content/string_tables.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view SelectedLocaleKey = "SelectedLocale";

}  // namespace

StringTables::StringTables(const IContent& content, IPreferences& preferences, const IDevice& device)
    : _preferences(preferences) {
    for (const std::string& path : content.List("strings")) {
        // Caught inside the loop, so a faulty file costs only its own texts.
        try {
            Merge(path, content.Read(path).value());
        } catch (const JsonError& fault) {
            log::Error("{}: {}", path, fault.what());
        }
    }
    // The later wish wins: a system in "de" with "ru" saved gives "ru". If neither is available,
    // the first locale stays.
    for (const std::string& wish : {device.SystemLanguage(), preferences.GetString(SelectedLocaleKey)}) {
        if (IsAvailable(wish)) {
            _selected = wish;
        }
    }
}

void StringTables::Merge(const std::string& path, std::string_view json) {
    for (auto& [key, texts] : FromJson<std::map<std::string, TextByLocale>>(json, JsonRules::Strict)) {
        // The first definition of a key is kept, and a later one is only logged.
        if (!_texts.try_emplace(key, std::move(texts)).second) {
            log::Error("{}: \"{}\" is defined in another file too", path, key);
        }
    }
}

std::string StringTables::Get(std::string_view key) const {
    if (const auto entry = _texts.find(key); entry != _texts.end()) {
        for (const std::string* locale : {&_selected, &_locales.front()}) {
            if (const auto text = entry->second.find(*locale); text != entry->second.end()) {
                return text->second;
            }
        }
    }
    // `emplace` succeeds only the first time, which keeps a text that is looked up every frame
    // from flooding the log.
    if (!key.empty() && _missingKeys.emplace(key).second) {
        log::Warning("There is no text for the key \"{}\"", key);
    }
    return std::string(key);
}

void StringTables::SetSelectedLocale(std::string_view locale) {
    if (!IsAvailable(locale)) {
        return;
    }
    // Saved even when it is selected already: a language that merely followed the system becomes
    // the player's choice, and outlasts a change of the system's.
    SaveText(_preferences, SelectedLocaleKey, locale);
    if (_selected != locale) {
        _selected = locale;
        SelectedLocaleChanged.Raise();
    }
}

bool StringTables::IsAvailable(std::string_view locale) const {
    return Contains(_locales, locale);
}

}  // namespace tarvelon
