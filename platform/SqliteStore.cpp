// The saved-game store on SQLite: a table of key → value, where the value's SQLite storage class is
// the value's type (INTEGER, REAL or TEXT). WAL journal with synchronous=FULL: every write is its
// own transaction, committed and synced to the journal before it returns; Apply() makes one
// transaction of many.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <set>

#include "platform/Log.h"
#include "platform/Store.h"

namespace nebula {
namespace {

// Marks files made by this store ("NEBU"), so that a foreign SQLite file is refused, not written to.
constexpr int kApplicationId = 0x4E454255;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The cause of a failed call in a player's words, and whether it is only another program holding
// the file for now.
std::string PlayerReason(int rc, int systemErrno = 0) {
    if (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT) return "the disk is full";
    if (systemErrno == EROFS) return "the saved game is on a read-only disk";
    switch (rc & 0xff) {
    case SQLITE_READONLY: return "the saved game is read-only";
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using the saved game";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "the saved game may not be written";
    case SQLITE_IOERR: return "the disk reported an error";
    case SQLITE_CANTOPEN: return "the saved game cannot be opened";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "the saved game is damaged";
    default: return "the saved game cannot be written";
    }
}

StoreError::Kind KindOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreError::Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreError::Kind::Damaged;
    default: return StoreError::Kind::Other;
    }
}

// Leaves a cached statement ready for its next use, however the current use ends.
class StatementUse final {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

auto FloatBinder(float v) {
    // SQLite keeps no NaN (it would store NULL anyway); NULL is read back as a NaN float.
    return [v](sqlite3_stmt* s) {
        return std::isnan(v) ? sqlite3_bind_null(s, 2) : sqlite3_bind_double(s, 2, static_cast<double>(v));
    };
}
auto TextBinder(const std::string& v) {
    return [&v](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 2, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    };
}

// The history's table: start and span, then one REAL column per history column.
std::string HistoryTableSql() {
    std::string sql = "CREATE TABLE IF NOT EXISTS history(hour INTEGER NOT NULL, hours INTEGER NOT NULL";
    for (auto name : kNombresColumna) sql += ", " + std::string(name) + " REAL NOT NULL DEFAULT 0";
    return sql + ", PRIMARY KEY(hour, hours)) STRICT, WITHOUT ROWID";
}
std::string HistoryLayout() {
    std::string layout = "hour:1:INTEGER,hours:2:INTEGER";
    for (auto name : kNombresColumna) layout += "," + std::string(name) + ":0:REAL";
    return layout;
}

Db OpenChecked(const std::string& path, bool create);
bool HasHistoryTable(const std::string& path, sqlite3* db);
std::string ReadOnlyJournal(const std::string& path);

class SqliteStore final : public Store {
public:
    SqliteStore(std::string path, Db db) : path_(std::move(path)), db_(std::move(db)) { PrepareAll(); }

    int32_t GetInt(const std::string& key) override {
        const auto e = Find(key);
        return e && e->type == Type::Int ? e->i : 0;
    }
    float GetFloat(const std::string& key) override {
        const auto e = Find(key);
        return e && e->type == Type::Float ? e->f : 0.0f;
    }
    std::string GetString(const std::string& key) override {
        auto e = Find(key);
        return e && e->type == Type::Text ? std::move(e->s) : std::string();
    }

    void SetInt(const std::string& key, int32_t v) override {
        Put(key, [v](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, v); });
    }
    void SetFloat(const std::string& key, float v) override { Put(key, FloatBinder(v)); }
    void SetString(const std::string& key, const std::string& v) override { Put(key, TextBinder(v)); }

    std::optional<Entry> Find(const std::string& key) override {
        std::lock_guard lock(mutex_);
        sqlite3_stmt* s = get_.get();
        StatementUse use(s);
        BindKey(s, key, "read");
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) Fail("cannot read \"" + key + "\"", rc);
        return Decode(key, s, 0);
    }

    bool HasKey(const std::string& key) override { return Find(key).has_value(); }

    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) Fail("cannot start writing", rc);
        try {
            DeleteAllLocked();
            if (rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
                Fail("cannot delete all keys", rc);
        } catch (const StoreError&) {
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    std::vector<HistoryRow> History() override {
        std::lock_guard lock(mutex_);
        std::vector<HistoryRow> rows;
        if (!historyDump_) return rows;
        sqlite3_stmt* s = historyDump_.get();
        StatementUse use(s);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            HistoryRow r;
            r.hour = sqlite3_column_int64(s, 0);
            r.hours = sqlite3_column_int(s, 1);
            for (int c = 0; c < kColumnas; ++c) r.v[static_cast<size_t>(c)] = sqlite3_column_double(s, 2 + c);
            rows.push_back(r);
        }
        if (rc != SQLITE_DONE) Fail("cannot read the history", rc);
        return rows;
    }

    void WriteHistory(const HistoryWrite& w) override { Apply(false, {}, w); }

    void Apply(bool deleteAllFirst, const std::vector<Entry>& entries, const HistoryWrite& history) override {
        std::lock_guard lock(mutex_);
        ReopenIfReadOnly();
        // The caller of a group reports its failure (once, though it retries).
        inGroup_ = true;
        struct Leave {
            bool& flag;
            ~Leave() { flag = false; }
        } leave{inGroup_};
        bool created = false;
        int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) Fail("cannot start writing", rc);
        try {
            if (deleteAllFirst) DeleteAllLocked();
            for (const Entry& e : entries) {
                switch (e.type) {
                case Type::Int: PutLocked(e.key, [&e](sqlite3_stmt* st) { return sqlite3_bind_int(st, 2, e.i); }); break;
                case Type::Float: PutLocked(e.key, FloatBinder(e.f)); break;
                case Type::Text: PutLocked(e.key, TextBinder(e.s)); break;
                }
            }
            if (!history.empty()) {
                if (!historyPut_) {
                    CreateHistoryLocked();
                    created = true;
                }
                for (const auto& [hour, hours] : history.remove) {
                    sqlite3_stmt* st = historyRemove_.get();
                    StatementUse use(st);
                    sqlite3_bind_int64(st, 1, hour);
                    sqlite3_bind_int(st, 2, hours);
                    if (rc = sqlite3_step(st); rc != SQLITE_DONE) Fail("cannot write the history", rc);
                }
                for (const HistoryRow& r : history.put) {
                    sqlite3_stmt* st = historyPut_.get();
                    StatementUse use(st);
                    sqlite3_bind_int64(st, 1, r.hour);
                    sqlite3_bind_int(st, 2, r.hours);
                    for (int c = 0; c < kColumnas; ++c) {
                        const double v = r.v[static_cast<size_t>(c)];
                        sqlite3_bind_double(st, 3 + c, std::isfinite(v) ? v : 0.0);
                    }
                    if (rc = sqlite3_step(st); rc != SQLITE_DONE) Fail("cannot write the history", rc);
                }
            }
            if (rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK)
                Fail("cannot commit " + std::to_string(entries.size()) + " values", rc);
        } catch (const StoreError&) {
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            if (created) {  // the table went with the rollback
                historyPut_.reset();
                historyRemove_.reset();
                historyClear_.reset();
                historyDump_.reset();
            }
            throw;
        }
    }

    std::vector<Entry> Dump() override {
        std::lock_guard lock(mutex_);
        sqlite3_stmt* s = dump_.get();
        StatementUse use(s);
        std::vector<Entry> entries;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string key(k != nullptr ? k : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
            if (auto e = Decode(key, s, 1)) entries.push_back(std::move(*e));
        }
        if (rc != SQLITE_DONE) Fail("cannot list the keys", rc);
        return entries;
    }

private:
    void DeleteAllLocked() {
        StatementUse use(deleteAll_.get());
        if (const int rc = sqlite3_step(deleteAll_.get()); rc != SQLITE_DONE) Fail("cannot delete all keys", rc);
        if (historyClear_) {
            StatementUse use2(historyClear_.get());
            if (const int rc = sqlite3_step(historyClear_.get()); rc != SQLITE_DONE) Fail("cannot delete the history", rc);
        }
    }

    // A save made before the history was kept gets its table with the first history written (its
    // connection may have been read-only when it opened).
    void CreateHistoryLocked() {
        if (const int rc = sqlite3_exec(db_.get(), HistoryTableSql().c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
            Fail("cannot make the history's table", rc);
        PrepareHistory();
    }

    void PrepareHistory() {
        std::string put = "INSERT OR REPLACE INTO history(hour, hours";
        std::string values = "?1, ?2";
        std::string select = "SELECT hour, hours";
        for (int c = 0; c < kColumnas; ++c) {
            const std::string name(kNombresColumna[static_cast<size_t>(c)]);
            put += ", " + name;
            values += ", ?" + std::to_string(3 + c);
            select += ", " + name;
        }
        historyPut_ = Prepare((put + ") VALUES(" + values + ")").c_str());
        historyRemove_ = Prepare("DELETE FROM history WHERE hour = ?1 AND hours = ?2");
        historyClear_ = Prepare("DELETE FROM history");
        historyDump_ = Prepare((select + " FROM history ORDER BY hour, hours").c_str());
    }

    void PrepareAll() {
        if (HasHistoryTable(path_, db_.get())) PrepareHistory();
        get_ = Prepare("SELECT value FROM saved_values WHERE key = ?1");
        put_ = Prepare(
            "INSERT INTO saved_values(key, value) VALUES(?1, ?2) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        deleteAll_ = Prepare("DELETE FROM saved_values");
        dump_ = Prepare("SELECT key, value FROM saved_values ORDER BY key");
    }

    // A connection made while the file was read-only stays read-only after the file is made
    // writable again; so does one whose journal files were. Before a group is written, such a
    // connection is replaced by a new one (the file must still be there and still be ours: nothing
    // is created). When the new one cannot be opened the old one is kept and the write fails as
    // before.
    void ReopenIfReadOnly() {
        if (sqlite3_db_readonly(db_.get(), "main") != 1 && !reopen_) return;
        if (::access(path_.c_str(), W_OK) != 0) return;  // still read-only: nothing to gain yet
        Db fresh;
        try {
            fresh = OpenChecked(path_, false);
        } catch (const StoreError& e) {
            if (!inGroup_) Log::Warn(e.what());
            return;
        }
        if (sqlite3_db_readonly(fresh.get(), "main") == 1) return;
        get_.reset();
        put_.reset();
        deleteAll_.reset();
        dump_.reset();
        historyPut_.reset();
        historyRemove_.reset();
        historyClear_.reset();
        historyDump_.reset();
        db_ = std::move(fresh);
        PrepareAll();
        reopen_ = false;
        Log::Info("saved-game store " + path_ + ": the file is writable again; reopened it");
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        Statement statement(s);
        if (rc != SQLITE_OK) Fail("is not a saved-game store of this game", rc);
        return statement;
    }

    void BindKey(sqlite3_stmt* s, const std::string& key, const char* what) {
        const int rc = sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (rc != SQLITE_OK) Fail(std::string("cannot ") + what + " \"" + key + "\"", rc);
    }

    template <class Bind>
    void Put(const std::string& key, Bind bind) {
        std::lock_guard lock(mutex_);
        PutLocked(key, bind);
    }

    template <class Bind>
    void PutLocked(const std::string& key, Bind bind) {
        sqlite3_stmt* s = put_.get();
        StatementUse use(s);
        BindKey(s, key, "write");
        int rc = bind(s);
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) Fail("cannot write \"" + key + "\"", rc);
    }

    // A value that this store cannot have written comes from a damaged or hand-edited file: an
    // integer beyond 32 bits reads as the nearest 32-bit one, a BLOB as missing; either with one
    // warning per key, and the file keeps it until the key is written.
    std::optional<Entry> Decode(const std::string& key, sqlite3_stmt* s, int column) {
        Entry e;
        e.key = key;
        switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(s, column);
            constexpr sqlite3_int64 lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
            e.type = Type::Int;
            e.i = static_cast<int32_t>(std::clamp(v, lo, hi));
            if ((v < lo || v > hi) && warned_.insert(key).second)
                Log::Warn("saved-game store " + path_ + ": the value of \"" + key + "\" (" + std::to_string(v) +
                          ") does not fit a 32-bit int; it reads as " + std::to_string(e.i));
            return e;
        }
        case SQLITE_FLOAT:
            e.type = Type::Float;
            e.f = static_cast<float>(sqlite3_column_double(s, column));
            return e;
        case SQLITE_NULL:
            e.type = Type::Float;
            e.f = std::numeric_limits<float>::quiet_NaN();
            return e;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
            e.type = Type::Text;
            e.s.assign(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, column)));
            return e;
        }
        default:
            break;
        }
        if (warned_.insert(key).second)
            Log::Warn("saved-game store " + path_ + ": the value of \"" + key +
                      "\" is not an int, float or text; it reads as missing");
        return std::nullopt;
    }

    [[noreturn]] void Fail(const std::string& what, int rc) {
        // SQLite does not keep the cause of every failed write; the thread's last failed system call
        // is the next best witness when the result is an I/O error.
        int systemErrno = sqlite3_system_errno(db_.get());
        if (systemErrno == 0 && (rc & 0xff) == SQLITE_IOERR) systemErrno = errno;
        std::string reason = PlayerReason(rc, systemErrno);
        // The save is writable, but a journal file left read-only beside it is what refuses.
        if ((rc & 0xff) == SQLITE_READONLY)
            if (const std::string journal = ReadOnlyJournal(path_); !journal.empty())
                reason = "the file " + journal + " beside the saved game is read-only";
        const std::string message = "saved-game store " + path_ + ": " + what + ": " +
                                    sqlite3_errmsg(db_.get()) + " (" + sqlite3_errstr(rc) +
                                    (systemErrno != 0 ? ", " + std::string(std::strerror(systemErrno)) : "") + ")";
        if (!inGroup_) Log::Error(message);
        if ((rc & 0xff) == SQLITE_READONLY) reopen_ = true;
        throw StoreError(message, reason, KindOf(rc));
    }

    std::string path_;
    Db db_;
    std::mutex mutex_;
    std::set<std::string> warned_;
    bool inGroup_ = false;
    bool reopen_ = false;  // the last write was refused as read-only: try a new connection next time
    Statement get_, put_, deleteAll_, dump_;
    Statement historyPut_, historyRemove_, historyClear_, historyDump_;  // none while there is no table
};

[[noreturn]] void OpenFailed(const std::string& path, sqlite3* db, const std::string& what) {
    const int rc = db != nullptr ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
    throw StoreError("saved-game store " + path + ": " + what + ": " +
                         (db != nullptr ? sqlite3_errmsg(db) : "out of memory"),
                     PlayerReason(rc), KindOf(rc));
}

[[noreturn]] void Damaged(const std::string& path, const std::string& what) {
    throw StoreError("saved-game store " + path + ": " + what, "the saved game is damaged",
                     StoreError::Kind::Damaged);
}

uint32_t BigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// SQLite writes whole pages, and a database that has no write-ahead log to replay holds at least as
// many pages as its header counts. A file that breaks either was cut short, even when what is left
// still passes SQLite's own check (the last page's values would then read as zeros).
void CheckLength(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return;  // a new store, or one SQLite itself will report
    unsigned char h[100];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) Damaged(path, "the file is cut short (" + std::to_string(size) + " bytes)");
    if (std::string(reinterpret_cast<char*>(h), 16) != std::string("SQLite format 3\0", 16)) return;
    uint32_t pageSize = BigEndian(h + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return;  // SQLite reports this one
    if (size % pageSize != 0)
        Damaged(path, "the file is cut short: " + std::to_string(size) + " bytes is not a whole number of " +
                          std::to_string(pageSize) + "-byte pages");
    const uint32_t counted = BigEndian(h + 28, 4);
    const bool countValid = counted != 0 && BigEndian(h + 24, 4) == BigEndian(h + 92, 4);
    const auto wal = fs::file_size(path + "-wal", ec);
    const bool walToReplay = !ec && wal > 0;
    if (countValid && !walToReplay && static_cast<uint64_t>(counted) * pageSize > size)
        Damaged(path, "the file is cut short: its header counts " + std::to_string(counted) + " pages, it holds " +
                          std::to_string(size / pageSize));
}

void Exec(const std::string& path, sqlite3* db, const char* sql, const char* what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) OpenFailed(path, db, what);
}

// Runs a one-row query and returns its first column as text ("" when there is no row).
std::string QueryText(const std::string& path, sqlite3* db, const char* sql, const char* what) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) OpenFailed(path, db, what);
    Statement s(raw);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) OpenFailed(path, db, what);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return text != nullptr ? text : "";
}

bool HasHistoryTable(const std::string& path, sqlite3* db) {
    return QueryText(path, db, "SELECT count(*) FROM sqlite_schema WHERE name = 'history'", "cannot read the file") == "1";
}

// Whether the file holds this store's tables, as this store made them: the values, and the history
// unless the save is older than it. A file with this game's mark but another layout is refused
// before anything is written to it.
bool HasOurLayout(const std::string& path, sqlite3* db) {
    const bool history = HasHistoryTable(path, db);
    return QueryText(path, db, "SELECT count(*) FROM sqlite_schema", "cannot read the file") == (history ? "2" : "1") &&
           QueryText(path, db,
                     "SELECT group_concat(name || ':' || pk || ':' || type, ',') FROM pragma_table_info('saved_values')",
                     "cannot read the file") == "key:1:TEXT,value:0:ANY" &&
           (!history || QueryText(path, db,
                                  "SELECT group_concat(name || ':' || pk || ':' || type, ',') FROM pragma_table_info('history')",
                                  "cannot read the file") == HistoryLayout());
}

// The journal file beside a writable save that is read-only, if there is one.
std::string ReadOnlyJournal(const std::string& path) {
    if (::access(path.c_str(), W_OK) != 0) return {};
    for (const char* side : {"-wal", "-shm"})
        if (const std::string p = path + side; ::access(p.c_str(), F_OK) == 0 && ::access(p.c_str(), W_OK) != 0) return p;
    return {};
}

// A run that opened the save while it was read-only leaves its journal files read-only too, and
// SQLite then refuses every later write, even once the save itself is writable. When the save is
// writable, such files of ours are given the save's permissions again.
void RepairJournalFiles(const std::string& path, bool quiet) {
    struct stat save {};
    if (::stat(path.c_str(), &save) != 0 || ::access(path.c_str(), W_OK) != 0) return;
    for (const char* side : {"-wal", "-shm"}) {
        const std::string p = path + side;
        if (::access(p.c_str(), F_OK) != 0 || ::access(p.c_str(), W_OK) == 0) continue;
        if (::chmod(p.c_str(), save.st_mode & 07777) == 0)
            Log::Info("saved-game store " + path + ": " + p + " was left read-only; it is writable again");
        else if (!quiet)
            Log::Warn("saved-game store " + path + ": " + p + " is read-only and cannot be made writable (" +
                      std::strerror(errno) + "); saving will fail until it is");
    }
}

uint32_t NewHotelId() {
    std::random_device random;
    std::uniform_int_distribution<uint32_t> pick(1, 0x7fffffff);
    return pick(random);
}

// Opens the store file, checks it is ours and sound, and makes a new one when the file is empty and
// `create` is set. Nothing is written to a file until it is known to be ours.
Db OpenChecked(const std::string& path, bool create) {
    if (path != ":memory:") {
        CheckLength(path);
        RepairJournalFiles(path, !create);
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) OpenFailed(path, raw, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    // Another program may hold the file for a moment; wait a little rather than fail, but not so
    // long that a frame's commit stalls the game (a failed commit is retried later).
    sqlite3_busy_timeout(raw, 250);

    const std::string appId = QueryText(path, raw, "PRAGMA application_id", "cannot read the file");
    const bool empty = QueryText(path, raw, "SELECT count(*) FROM sqlite_schema", "cannot read the file") == "0";
    if (!empty && appId != std::to_string(kApplicationId))
        Damaged(path, "the file is an SQLite database of another program");
    if (!empty && !HasOurLayout(path, raw))
        Damaged(path, "the file has this game's mark but not the layout of its saved game");
    if (empty && !create) Damaged(path, "the file no longer holds the saved game");
    if (const std::string check = QueryText(path, raw, "PRAGMA quick_check", "cannot check the file");
        check != "ok")
        Damaged(path, "the file is damaged: " + check);

    const std::string mode = QueryText(path, raw, "PRAGMA journal_mode=WAL", "cannot set the journal mode");
    if (mode != "wal" && mode != "memory")
        Log::Warn("saved-game store " + path + ": the file system refuses a WAL journal; using " + mode);
    Exec(path, raw, "PRAGMA synchronous=FULL", "cannot set synchronous writes");
    if (empty) {
        // The mark says the file is ours; the hotel number tells this hotel's backups from those of
        // a hotel that was here before.
        const std::string mark = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                 "; PRAGMA user_version=" + std::to_string(NewHotelId());
        try {
            Exec(path, raw, "BEGIN IMMEDIATE", "cannot create the store");
            Exec(path, raw,
                 "CREATE TABLE IF NOT EXISTS saved_values(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, "
                 "WITHOUT ROWID",
                 "cannot create the store");
            Exec(path, raw, HistoryTableSql().c_str(), "cannot create the store");
            Exec(path, raw, mark.c_str(), "cannot create the store");
            Exec(path, raw, "COMMIT", "cannot create the store");
        } catch (const StoreError&) {
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    return db;
}

}  // namespace

std::string CheckStoreFile(const std::string& path) {
    try {
        CheckLength(path);
        if (!std::filesystem::exists(path)) return "the file does not exist";
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        Db db(raw);
        if (rc != SQLITE_OK) OpenFailed(path, raw, "cannot open");
        if (QueryText(path, raw, "PRAGMA application_id", "cannot read the file") != std::to_string(kApplicationId))
            return "it is not a saved game of this program";
        if (!HasOurLayout(path, raw)) return "it has this game's mark but not the layout of its saved game";
        if (const std::string check = QueryText(path, raw, "PRAGMA quick_check", "cannot check the file"); check != "ok")
            return "it is damaged: " + check;
        return {};
    } catch (const StoreError& e) {
        return e.what();
    }
}

uint32_t StoreHotel(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return 0;
    try {
        return static_cast<uint32_t>(std::stoul(QueryText(path, raw, "PRAGMA user_version", "cannot read the file")));
    } catch (const std::exception&) {
        return 0;
    }
}

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
    Db db = OpenChecked(path, true);
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        Log::Warn("saved-game store " + path + ": the file is read-only; saving will fail");
    return std::make_unique<SqliteStore>(path, std::move(db));
}

}  // namespace nebula
