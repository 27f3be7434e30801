#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tarvelon {

/// Something that SQLite refused, in its own words.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), IsDamage(damaged) {}

    /// The file itself is at fault, rather than the disk or its permissions.
    bool IsDamage;
};

/// The file of preferences: one table of keys and values, in write-ahead mode, so that a write is whole or absent
/// however the process ends. Every operation throws `DatabaseError` when it fails.
class PreferencesFile {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// `Private` keeps other programs out while the file is open, and in return needs no free space to read it.
    enum class Sharing { Shared, Private };

    PreferencesFile(const std::filesystem::path& path, Sharing sharing);

    /// Hands over every row; on a damaged file, those that can be reached before the error.
    void Read(const std::function<void(std::string key, Value value)>& onRow);

    /// Runs `writes` as one transaction.
    void Atomically(const std::function<void()>& writes);
    void Put(const std::string& key, const Value& value);
    void Remove(const std::string& key);

private:
    class Statement;

    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace tarvelon
