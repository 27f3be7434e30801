/*
 * Writes saves through to the store and reads them back, setting aside text that does not parse.
 * Both writers set their key and then go through Flush, which logs a refusal. A failed parse leads
 * to KeepUnreadable, which stores its copy the same way.
 */
#include "engine/saved_record.h"

#include "engine/log.h"

namespace tarvelon {

void KeepUnreadable(IPreferences& preferences, std::string_view key) {
    const std::string text = preferences.GetString(key);
    std::string aside = fmt::format("{}.unreadable", key);
    // The first copy may hold weeks of progress, so a later one goes beside it; the same text is kept once.
    for (int number = 2; preferences.HasKey(aside); ++number) {
        if (preferences.GetString(aside) == text) {
            return;
        }
        // Names the next candidate: "key.unreadable.2" on the first pass, "key.unreadable.3" on
        // the second.
        aside = fmt::format("{}.unreadable.{}", key, number);
    }
    SaveText(preferences, aside, text);
}

bool SaveText(IPreferences& preferences, std::string_view key, std::string_view text) {
    preferences.SetString(key, text);
    return Flush(preferences, key);
}

bool SaveInt(IPreferences& preferences, std::string_view key, int value) {
    preferences.SetInt(key, value);
    return Flush(preferences, key);
}

bool Flush(IPreferences& preferences, std::string_view key) {
    // Save covers all pending changes, not this key alone.
    if (!preferences.Save()) {
        log::Error("Cannot save {}: the store refused the write", key);
        return false;
    }
    return true;
}

bool ReadSavedText(IPreferences& preferences, std::string_view key, const std::function<void(std::string_view)>& read) {
    const std::string text = preferences.GetString(key);
    // An absent key reads as empty text, so both count as nothing saved and neither is logged.
    if (text.empty()) {
        return false;
    }
    try {
        // Exceptions other than JsonError pass on to the caller.
        read(text);
        return true;
    } catch (const JsonError& failure) {
        log::Error("Cannot read {}: {}", key, failure.what());
        KeepUnreadable(preferences, key);
        return false;
    }
}

}  // namespace tarvelon
