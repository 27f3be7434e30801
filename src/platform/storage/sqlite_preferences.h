#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/ports/i_preferences.h"
#include "platform/storage/preferences_file.h"

namespace tarvelon {

/// The preference store: all of it in memory, and each `Save` one transaction on an SQLite file.
///
/// It never destroys what it cannot understand. A damaged file is moved aside and what could be read of it is carried
/// into a new one. While the disk refuses writes the game plays on, and the next `Save` tries them all again.
class SqlitePreferences final : public IPreferences {
public:
    /// Throws `std::runtime_error` when a save may exist but cannot be reached: playing on would overwrite it later.
    explicit SqlitePreferences(std::filesystem::path path);
    ~SqlitePreferences() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    /// Runs `action`, and makes all its saves one transaction at its end. Until then a `Save` can only answer whether
    /// the disk took the last one.
    void SaveAsOne(const std::function<void()>& action);

private:
    void Load();
    void Read(PreferencesFile::Sharing sharing);
    void Rescue(const DatabaseError& damage);
    void WriteChanges();

    template <class Kind>
    const Kind* Find(std::string_view key) const;
    void Set(std::string_view key, PreferencesFile::Value value);

    std::filesystem::path _path;
    std::optional<PreferencesFile> _file;
    std::map<std::string, PreferencesFile::Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    bool _isRefused = false;
    bool _isHoldingSaves = false;
    bool _isSaveHeld = false;
};

}  // namespace tarvelon
