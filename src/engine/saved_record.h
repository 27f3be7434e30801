#pragma once

#include "engine/json.h"
#include "engine/ports/i_preferences.h"

namespace tarvelon {

/// Copies what is stored under `key` to "<key>.unreadable", or beside an earlier copy to "<key>.unreadable.2" and
/// on, so that no later save can destroy it.
void KeepUnreadable(IPreferences& preferences, std::string_view key);

/// Stores and flushes. A write that the store refuses is logged and gives false.
bool SaveText(IPreferences& preferences, std::string_view key, std::string_view text);
bool SaveInt(IPreferences& preferences, std::string_view key, int value);

/// Flushes a change made to `key`, on the same terms.
bool Flush(IPreferences& preferences, std::string_view key);

/// Hands the text under `key` to `read`. False when there is none, or when `read` throws `JsonError`: then the fault
/// is logged and the text is kept aside.
bool ReadSavedText(IPreferences& preferences, std::string_view key, const std::function<void(std::string_view)>& read);

/// The record under `key`; nothing when it is absent, empty or unreadable.
template <class T>
std::optional<T> LoadRecord(IPreferences& preferences, std::string_view key) {
    std::optional<T> record;
    ReadSavedText(preferences, key, [&](std::string_view text) { record.emplace(FromJson<T>(text)); });
    return record;
}

template <class T>
bool SaveRecord(IPreferences& preferences, std::string_view key, const T& record) {
    return SaveText(preferences, key, ToJson(record));
}

}  // namespace tarvelon
