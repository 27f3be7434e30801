#include "platform/storage/preferences_file.h"

#include <sqlite3.h>

#include <optional>

namespace tarvelon {
namespace {

constexpr int BusyTimeoutMilliseconds = 250;

int Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return result;
    }
    // The statements are fixed, so a plain error means that the table is not ours.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    if (damaged) {
        // Closing must not fold the journal into a file that somebody may yet want to rescue.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // NOLINT(*-vararg): SQLite's
    }
    throw DatabaseError(sqlite3_errstr(result), damaged);
}

/// SQLite makes its journals with the permissions of the file. Those of a save that was once read-only would go on
/// refusing every write after the save itself has been made writable.
void UnlockJournals(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::error_code absent;
    if ((status(path, absent).permissions() & perms::owner_write) != perms::none) {
        for (const char* suffix : {"-wal", "-shm"}) {
            permissions(path.string() + suffix, perms::owner_write, std::filesystem::perm_options::add, absent);
        }
    }
}

}  // namespace

class PreferencesFile::Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, std::int64_t number) { Check(_connection, sqlite3_bind_int64(_statement, place, number)); }
    void Bind(int place, double number) { Check(_connection, sqlite3_bind_double(_statement, place, number)); }
    void Bind(int place, const std::string& text) {
        Check(_connection,
              sqlite3_bind_text64(_statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() { return Check(_connection, sqlite3_step(_statement)) == SQLITE_ROW; }

    std::string TextAt(int column) const {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    std::optional<Value> ValueAt(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_NULL:
                return std::nullopt;
            case SQLITE_INTEGER:
                return std::int64_t{sqlite3_column_int64(_statement, column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(_statement, column);
            default:
                return TextAt(column);
        }
    }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

PreferencesFile::PreferencesFile(const std::filesystem::path& path, Sharing sharing)
    : _connection(nullptr, sqlite3_close) {
    UnlockJournals(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    _connection.reset(connection);
    Check(connection, result);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    if (sharing == Sharing::Private) {
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }
    // With this a file that was cut short still gives up the rows that it has, where SQLite would refuse it whole.
    Execute("PRAGMA writable_schema = ON");
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

void PreferencesFile::Read(const std::function<void(std::string, Value)>& onRow) {
    Statement rows(_connection.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) {
        if (auto value = rows.ValueAt(1)) {
            onRow(rows.TextAt(0), std::move(*value));
        }
    }
    // Damage to the index or the free pages would otherwise show only when a save is refused.
    Statement verdict(_connection.get(), "PRAGMA integrity_check(1)");
    if (!verdict.Step() || verdict.TextAt(0) != "ok") {
        Check(_connection.get(), SQLITE_CORRUPT);
    }
}

void PreferencesFile::Atomically(const std::function<void()>& writes) {
    Execute("BEGIN IMMEDIATE");
    try {
        writes();
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::Put(const std::string& key, const Value& value) {
    Statement put(_connection.get(), "REPLACE INTO preferences(key, value) VALUES (?1, ?2)");
    put.Bind(1, key);
    std::visit([&put](const auto& held) { put.Bind(2, held); }, value);
    put.Step();
}

void PreferencesFile::Remove(const std::string& key) {
    Statement remove(_connection.get(), "DELETE FROM preferences WHERE key = ?1");
    remove.Bind(1, key);
    remove.Step();
}

void PreferencesFile::Execute(const char* sql) {
    Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace tarvelon
