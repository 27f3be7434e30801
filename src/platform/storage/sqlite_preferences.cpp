/*
 * Keeps preferences in the `_values` map, filled by the constructor, and writes them to SQLite on
 * `Save`. Getters read only the map; setters and deletions change it and note the key in
 * `_changedKeys`, from which `WriteChanges` puts or removes rows. Those keys are cleared only
 * after the transaction succeeds, so a refused save is tried whole again. Records read from a
 * damaged file count as changed, so that they fill the new one.
 */
#include "platform/storage/sqlite_preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/scope_exit.h"

namespace tarvelon {
namespace {

namespace fs = std::filesystem;

// SQLite takes a file that is shorter than its header for an empty database, and writes over it.
constexpr std::uintmax_t HeaderSize = 100;

/// Besides the first copy kept aside, so many of the latest; a store that breaks at every start fills no disk.
constexpr int LatestKept = 3;

/// The number of every later copy kept aside of the database at `path`, "<path>.unreadable.<number>".
std::vector<int> NumberedCopies(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".unreadable.";
    std::vector<int> numbers;
    std::error_code unlisted;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), unlisted)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            if (const auto number = ParseNumber<int>(std::string_view(name).substr(prefix.size()))) {
                numbers.push_back(*number);
            }
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

// The database goes last, so a rename that fails on a journal leaves it at its old path.
void MoveWithJournal(const fs::path& from, const std::string& to) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const std::string part = from.string() + suffix; fs::exists(part)) {
            fs::rename(part, to + suffix);
        }
    }
}

/// Moves a database and its journal aside, never over an earlier copy, and returns the name it took. The first copy
/// stays; of the later ones only the latest few.
fs::path MoveAside(const fs::path& path) {
    const std::string first = path.string() + ".unreadable";
    if (!fs::exists(first)) {
        MoveWithJournal(path, first);
        return first;
    }
    const std::vector<int> numbers = NumberedCopies(path);
    // Numbers start at 2, the unnumbered copy being the first. With 2, 3 and 4 present the new one
    // is 5, and those up to 5 - 3 = 2 are removed, which leaves 3, 4 and 5.
    const int next = numbers.empty() ? 2 : std::max(numbers.back(), 1) + 1;
    const std::string aside = fmt::format("{}.{}", first, next);
    MoveWithJournal(path, aside);
    for (const int number : numbers) {
        if (number <= next - LatestKept) {
            for (const char* suffix : {"-wal", "-shm", ""}) {
                std::error_code gone;
                fs::remove(fmt::format("{}.{}{}", first, number, suffix), gone);
            }
        }
    }
    return aside;
}

}  // namespace

SqlitePreferences::SqlitePreferences(fs::path path) : _path(std::move(path)) {
    if (!fs::exists(_path)) {
        return;
    }
    try {
        Load();
    } catch (const DatabaseError& failure) {
        // The connection has to be closed before the file is moved, and `WriteChanges` opens the
        // new file only when `_file` is empty.
        _file.reset();
        if (failure.IsDamage) {
            Rescue(failure);
        } else if (!fs::is_empty(_path)) {
            // An empty file holds no records, so with one the store starts empty instead of
            // throwing.
            throw std::runtime_error(fmt::format("Cannot read the save {}: {}.", _path.string(), failure.what()));
        }
    }
}

SqlitePreferences::~SqlitePreferences() {
    Save();
}

void SqlitePreferences::Load() {
    // Zero bytes pass as an empty database; 1 to 99 are taken for a file that was cut short.
    if (const auto size = fs::file_size(_path); size > 0 && size < HeaderSize) {
        throw DatabaseError("file is not a database", true);
    }
    try {
        Read(PreferencesFile::Sharing::Shared);
    } catch (const DatabaseError& failure) {
        if (failure.IsDamage) {
            throw;
        }
        // Rows from the first try may already be in `_values`; reading again overwrites them by
        // key. `emplace` closes the first connection before it opens this one.
        Read(PreferencesFile::Sharing::Private);
    }
}

void SqlitePreferences::Read(PreferencesFile::Sharing sharing) {
    _file.emplace(_path, sharing);
    _file->Read([this](std::string key, PreferencesFile::Value value) { _values[std::move(key)] = std::move(value); });
}

void SqlitePreferences::Rescue(const DatabaseError& damage) {
    const fs::path aside = MoveAside(_path);
    log::Error("The save is damaged ({}). It is kept as {}; {} records were rescued from it", damage.what(),
               aside.string(), _values.size());
    // The new file starts without rows, so every rescued key has to be written. Should this save
    // be refused, the keys stay marked for the next one.
    for (const std::string& key : std::views::keys(_values)) {
        _changedKeys.insert(key);
    }
    Save();
}

// A value of another kind counts as missing: after `SetInt`, `GetFloat` gives its fallback.
template <class Kind>
const Kind* SqlitePreferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<Kind>(&entry->second);
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const auto* number = Find<std::int64_t>(key);
    // Stored numbers have 64 bits; 3,000,000,000 does not fit an int and gives the fallback, not a
    // wrapped value.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* number = Find<double>(key);
    return number ? static_cast<float>(*number) : fallback;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void SqlitePreferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SqlitePreferences::Set(std::string_view key, PreferencesFile::Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so without `isNew` a first `SetInt` of 0 would look
    // unchanged and never be saved.
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        _changedKeys.emplace(key);
    }
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _changedKeys.emplace(key);
    }
}

void SqlitePreferences::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) {
        _changedKeys.insert(key);
    }
}

bool SqlitePreferences::Save() {
    if (_changedKeys.empty()) {
        return true;
    }
    if (_isHoldingSaves) {
        _isSaveHeld = true;
        return !_isRefused;
    }
    try {
        WriteChanges();
    } catch (const DatabaseError& failure) {
        // The next try starts from a fresh connection, which sees a file that has become writable again.
        _file.reset();
        // Only the first refusal in a row is logged; a write that succeeds sets the flag back.
        if (!std::exchange(_isRefused, true)) {
            log::Error("Cannot write the save {}: {}", _path.string(), failure.what());
        }
        return false;
    }
    _changedKeys.clear();
    _isRefused = false;
    return true;
}

// In a nested call the inner release finds saves still on hold, so its `Save` just sets
// `_isSaveHeld` again and the outermost release does the writing. If `action` never asks for a
// save, none is made.
void SqlitePreferences::SaveAsOne(const std::function<void()>& action) {
    const ScopeExit release([this, wasHolding = std::exchange(_isHoldingSaves, true)] {
        _isHoldingSaves = wasHolding;
        if (std::exchange(_isSaveHeld, false)) {
            Save();
        }
    });
    action();
}

void SqlitePreferences::WriteChanges() {
    if (!_file) {
        _file.emplace(_path, PreferencesFile::Sharing::Shared);
    }
    _file->Atomically([this] {
        for (const std::string& key : _changedKeys) {
            if (const auto entry = _values.find(key); entry != _values.end()) {
                _file->Put(key, entry->second);
            } else {
                // A changed key without a value was deleted. If it never reached the file, the
                // removal matches no row, which is no error.
                _file->Remove(key);
            }
        }
    });
}

}  // namespace tarvelon
