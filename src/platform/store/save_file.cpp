/*
 * Reads and writes rows of keys and values in one SQLite table, behind a strict check at opening.
 * The constructor examines the path and the journal before SQLite touches either; then open checks
 * the contents before it changes any setting of the file. After that readAll and commit work
 * through Statement and Transaction, which clean up by themselves when something throws. An SQLite
 * result code becomes a SaveError in fail.
 */
#include "platform/store/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <limits>
#include <optional>

#include "platform/store/journal_check.h"

namespace holdout {
namespace {

// SQLite keeps this text in its schema and requireSound compares it letter by letter, so any edit,
// even to a space, makes existing saves be refused. WITHOUT ROWID matters there too: a text
// primary key on an ordinary table would add an automatic index as a second schema row.
constexpr const char* settingsTable = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr std::array companionSuffixes{"-journal", "-wal", "-shm"};

std::filesystem::path companionOf(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

/// A value written as 5000.0 by another program still means 5000.
std::optional<int> wholeNumberIn(double value) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too. The range
    // must be checked before the cast, which is undefined for a double that no int can hold. After
    // it, 5000.5 becomes 5000, differs and is dropped.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const auto whole = static_cast<int>(value);
    return whole == value ? std::optional(whole) : std::nullopt;
}

}  // namespace

/// A prepared statement.
class SaveFile::Statement {
public:
    Statement(SaveFile& file, const char* sql) : file_(file) {
        const int code = sqlite3_prepare_v2(file.database_.get(), sql, -1, &statement_, nullptr);
        if (code != SQLITE_OK) file.fail(code);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int place, int value) { sqlite3_bind_int(statement_, place, value); }
    void bind(int place, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay alive
        // and unchanged until the statement has run.
        sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// False after the last row, and then the statement can be run again.
    bool nextRow() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) file_.fail(code);
        sqlite3_reset(statement_);
        return false;
    }

    int type(int column) const { return sqlite3_column_type(statement_, column); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    std::string text(int column) const {
        // The text is fetched before its length, since fetching may convert the value and so
        // change the byte count. An SQL NULL gives a null pointer and reads as empty.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }

private:
    SaveFile& file_;
    sqlite3_stmt* statement_ = nullptr;
};

/// A transaction that is rolled back unless it is committed.
class SaveFile::Transaction {
public:
    explicit Transaction(SaveFile& file) : file_(file) { file.execute("BEGIN EXCLUSIVE"); }
    ~Transaction() {
        sqlite3* database = file_.database_.get();
        // Autocommit is off only while a transaction is open, so nothing is rolled back after a
        // commit or after SQLite has rolled back by itself. The direct sqlite3_exec avoids
        // execute, which can throw, and a throw from this destructor would end the program.
        if (sqlite3_get_autocommit(database) == 0)
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() { file_.execute("COMMIT"); }

private:
    SaveFile& file_;
};

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {
    // An absolute path, so that SQLite reads no name as ":memory:" or as a URI.
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(path_, ignored);
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::filesystem::file_status status = std::filesystem::status(file, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw SaveError(fmt::format("the save {} is not a regular file; pass --save with the name of a file",
                                    path_.string()));
    }
    // This must come before SQLite opens the file, since its first read could recover the journal
    // and discard what follows the damage.
    if (!isJournalIntact(companionOf(file, "-wal"))) {
        throw SaveError(
            fmt::format("the save {} and its journal {} are damaged; restore copies of both, or "
                        "move both away to start afresh",
                        path_.string(), companionOf(path_, "-wal").string()));
    }

    // SQLite makes companions as it reads. Those of a file that is refused go again.
    std::vector<std::filesystem::path> madeHere;
    // Noted before opening, so that a refusal deletes only new companions and not a journal that
    // was already there and may hold commits.
    for (const char* suffix : companionSuffixes) {
        if (!std::filesystem::exists(companionOf(file, suffix), ignored))
            madeHere.push_back(companionOf(file, suffix));
    }
    try {
        open(file);
    } catch (const SaveError&) {
        // The connection goes first, as it may still have the companions open.
        database_.reset();
        for (const std::filesystem::path& companion : madeHere) std::filesystem::remove(companion, ignored);
        throw;
    }
}

void SaveFile::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails; owning it before the check
    // gets it closed.
    database_.reset(database);
    if (code != SQLITE_OK) fail(code);

    // Closing would otherwise fold the journal into a file that is about to be refused.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Locks taken from here on are kept until closing instead of being dropped after each
    // transaction.
    execute("PRAGMA locking_mode = EXCLUSIVE");
    const bool hasTable = requireSound();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Switching to WAL can write to the file, so it waits until requireSound has accepted the
    // contents. FULL syncs the journal at each commit.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (hasTable) return;
    Transaction transaction(*this);
    execute(settingsTable);
    transaction.commit();
}

// An empty database, as in a file just created, has no schema rows and gives false, which makes
// open create the table.
bool SaveFile::requireSound() {
    Statement check(*this, "PRAGMA integrity_check(1)");
    if (!check.nextRow() || check.text(0) != "ok") fail(SQLITE_CORRUPT);

    // Nothing but our one table as we make it: another shape could lose every write, or fail every commit.
    Statement schema(*this, "SELECT type, name, sql FROM sqlite_schema");
    int count = 0;
    while (schema.nextRow()) {
        ++count;
        if (count > 1 || schema.text(0) != "table" || schema.text(1) != "settings" ||
            schema.text(2) != settingsTable) {
            fail(SQLITE_NOTADB);
        }
    }
    return count == 1;
}

SaveFile::Rows SaveFile::readAll() {
    Rows rows;
    Statement select(*this, "SELECT key, value FROM settings");
    while (select.nextRow()) {
        if (select.type(1) == SQLITE_TEXT) {
            rows.emplace_back(select.text(0), select.text(1));
        } else if (select.type(1) == SQLITE_INTEGER && std::in_range<int>(select.integer(1))) {
            rows.emplace_back(select.text(0), static_cast<int>(select.integer(1)));
        } else if (select.type(1) == SQLITE_FLOAT) {
            if (const std::optional<int> whole = wholeNumberIn(select.real(1))) {
                rows.emplace_back(select.text(0), *whole);
            }
        }
    }
    return rows;
}

void SaveFile::commit(const Rows& rows) {
    Transaction transaction(*this);
    Statement replace(*this, "REPLACE INTO settings (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : rows) {
        replace.bind(1, key);
        std::visit([&](const auto& content) { replace.bind(2, content); }, value);
        // REPLACE yields no rows, so one call runs it and resets it, ready for the next key to be
        // bound.
        replace.nextRow();
    }
    transaction.commit();
}

void SaveFile::execute(const char* sql) {
    const int code = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(code);
}

void SaveFile::fail(int code) const {
    const std::string file = path_.string();
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw SaveError(fmt::format(
                "the save {} is in use by another process; close that, or pass another --save", file));
        case SQLITE_ERROR:
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            throw SaveError(fmt::format(
                "the save {} is damaged or is not a save; restore a copy, or move it away to start afresh",
                file));
        default:
            throw SaveError(
                fmt::format("cannot write the save {} ({}); check the disk's free space and permissions",
                            file, sqlite3_errstr(code)));
    }
}

}  // namespace holdout
