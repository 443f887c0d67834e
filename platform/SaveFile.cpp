#include "platform/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "platform/Log.h"
#include "platform/Store.h"

namespace nebula {
namespace fs = std::filesystem;
namespace {

constexpr const char* kBackupTag = ".backup-";
constexpr const char* kDamagedTag = ".damaged-";
constexpr const char* kMakingTag = ".making-backup";

// Local time to the millisecond, for names ("20261223-155012-123").
std::string Stamp(DateTime when) {
    const DateParts p = when.Parts();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%03d", p.year, p.month, p.day, p.hour, p.minute, p.second,
                  p.millisecond);
    return buf;
}

std::string Stamp() { return Stamp(SystemClock().Now()); }

// When a file was last written, in the player's local time ("2026-12-23 16:09").
std::string WhenMade(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return "earlier";
    // The file clock may count from another epoch than the system clock, so the file's age is
    // measured on its own clock and applied to the system time: written 90 seconds ago becomes
    // system now minus 90 seconds.
    const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        written - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "on %Y-%m-%d at %H:%M", &tm);
    return buf;
}

// A bare file name such as "save.db" has no parent path and means the current folder.
fs::path Folder(const fs::path& save) { return save.parent_path().empty() ? fs::path(".") : save.parent_path(); }

// A name beside `save` that no file has yet: `save` + `tag` + `stamp` + `tail`.
fs::path FreshName(const fs::path& save, const char* tag, const std::string& stamp = Stamp(),
                   const std::string& tail = {}) {
    const std::string base = save.string() + tag + stamp + tail;
    fs::path p = base;
    for (int n = 2; fs::exists(p) || fs::exists(p.string() + "-wal"); ++n) p = base + "-" + std::to_string(n);
    return p;
}

// A missing or unreadable file counts as 0, the same as an empty one.
uintmax_t SizeOr0(const fs::path& p) {
    std::error_code ec;
    const auto n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The lock is held on the save file itself (made empty if it is missing), not on a name beside it:
// every path to the file, a symbolic or a hard link included, meets the same lock. It is a flock,
// which does not mix with SQLite's own record locks on the same file. -1: another copy holds it;
// -2: the file cannot be opened (errno says why).
int TakeLock(const fs::path& save) {
    const int fd = ::open(save.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -2;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A backup's place among the backups of its save.
struct BackupName {
    fs::path file;
    uint64_t seq = 0;    // 0: named before backups were numbered
    uint32_t hotel = 0;  // 0 for those too
};

// "DATE-nSEQ-hHOTEL", possibly with "-N" after it when two were made at once; anything else is an
// older name, "DATE".
BackupName ReadBackupName(const fs::path& file, const std::string& rest) {
    BackupName b{file};
    const size_t n = rest.find("-n");
    if (n == std::string::npos) return b;
    const size_t h = rest.find("-h", n + 2);
    if (h == std::string::npos || h + 10 > rest.size()) return b;
    uint64_t seq = 0;
    uint32_t hotel = 0;
    const auto [seqEnd, seqError] = std::from_chars(rest.data() + n + 2, rest.data() + h, seq);
    const auto [hotelEnd, hotelError] = std::from_chars(rest.data() + h + 2, rest.data() + h + 10, hotel, 16);
    if (seqError != std::errc() || seqEnd != rest.data() + h || seq == 0 || hotelError != std::errc() ||
        hotelEnd != rest.data() + h + 10 || (h + 10 != rest.size() && rest[h + 10] != '-'))
        return b;
    b.seq = seq;
    b.hotel = hotel;
    return b;
}

// Newest first: by sequence number, the older names after every numbered one, by their date.
std::vector<BackupName> Backups(const fs::path& save) {
    std::vector<BackupName> out;
    std::error_code ec;
    const std::string prefix = save.filename().string() + kBackupTag;
    for (const auto& entry : fs::directory_iterator(Folder(save), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && !EndsWith(name, "-journal") && !EndsWith(name, "-wal") &&
            !EndsWith(name, "-shm") && entry.is_regular_file(ec))
            out.push_back(ReadBackupName(entry.path(), name.substr(prefix.size())));
    }
    std::sort(out.begin(), out.end(), [](const BackupName& a, const BackupName& b) {
        if (a.seq != b.seq) return a.seq > b.seq;
        return a.file.filename() > b.file.filename();
    });
    return out;
}

}  // namespace

// Takes over the lock descriptor; -1 means there is none, as for a store in memory.
SaveFile::SaveFile(std::string path, std::unique_ptr<GroupedStore> store, int lockFd)
    : path_(std::move(path)), store_(std::move(store)), lockFd_(lockFd) {}

SaveFile::~SaveFile() {
    store_.reset();  // the file closes before the lock is let go
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::unique_ptr<SaveFile> SaveFile::Open(const std::string& path, SaveProblem& problem, bool newHotel) {
    problem = {};
    auto fail = [&](SaveProblem::Kind kind, std::string words, std::string detail) -> std::unique_ptr<SaveFile> {
        problem.kind = kind;
        problem.words = std::move(words);
        problem.detail = std::move(detail);
        Log::Error(problem.detail);
        return nullptr;
    };
    if (path == ":memory:")
        return std::unique_ptr<SaveFile>(new SaveFile(path, std::make_unique<GroupedStore>(OpenSqliteStore(path)), -1));

    const fs::path save = path;
    const fs::path folder = Folder(save);
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return fail(SaveProblem::Kind::FolderMissing,
                    "The folder for your saved game, " + folder.string() +
                        ", does not exist. Create it, or start the game with --save FILE in a folder you can write to.",
                    "saved-game store " + path + ": the folder " + folder.string() + " does not exist");
    if (::access(folder.c_str(), W_OK) != 0)
        return fail(SaveProblem::Kind::FolderReadOnly,
                    "The game cannot write in the folder of your saved game, " + folder.string() +
                        ". Make the folder writable (for example: chmod u+w " + folder.string() +
                        "), or start the game with --save FILE in a folder you can write to.",
                    "saved-game store " + path + ": the folder " + folder.string() + " is not writable");
    if (fs::is_directory(save, ec))
        return fail(SaveProblem::Kind::Other,
                    "Where your saved game should be, " + path +
                        ", there is a folder. Move the folder away, or start the game with --save FILE.",
                    "saved-game store " + path + ": it is a folder, not a file");

    // No save, but backups of a hotel beside it: the save was lost, not never made. Nothing is
    // created until the player says which (a restored backup, or a new hotel).
    auto missing = [&](const std::string& detail) {
        problem.backup = NewestGoodBackup(save);
        return fail(SaveProblem::Kind::Missing,
                    std::string("Your saved game is missing, but backups of your hotel are beside it. ") +
                        (problem.backup ? "The newest, made " + WhenMade(*problem.backup) +
                                              ", can be restored. Or start a new hotel: the backups are kept."
                                        : "None of them can be read. You can start a new hotel: the backups are "
                                          "kept."),
                    detail);
    };
    const bool exists = fs::exists(save, ec);
    if (!exists && !newHotel && !ListBackups(save).empty())
        return missing("saved-game store " + path + ": the file is missing, though backups of a hotel are beside it");

    // Journal files of a save that is gone belong to another store: a new one must not read them.
    if (!exists)
        for (const char* side : {"-wal", "-shm"})
            if (const fs::path p = path + side; fs::exists(p, ec)) {
                const fs::path aside = FreshName(save, kDamagedTag).string() + side;
                fs::rename(p, aside, ec);
                if (ec)
                    return fail(SaveProblem::Kind::Other,
                                "A file left by an earlier saved game, " + p.string() +
                                    ", is in the way and cannot be moved. Move it away, or start the game with "
                                    "--save FILE elsewhere.",
                                "saved-game store " + path + ": cannot move " + p.string() + " aside: " + ec.message());
                Log::Warn("saved-game store " + path + ": the save is gone but its " + p.string() +
                          " was left; kept as " + aside.string());
            }
    const int lock = TakeLock(save);
    if (lock == -1)
        return fail(SaveProblem::Kind::InUse,
                    "This saved game is already open in another copy of Nebula Inn. Close that copy first; this one "
                    "will not touch the save.",
                    "saved-game store " + path + ": another copy of the game has it open; not opened");
    if (lock < 0) {
        const std::string why = std::strerror(errno);
        return fail(SaveProblem::Kind::Other,
                    "Your saved game, " + path + ", cannot be opened (" + why + "). It is left as it is.",
                    "saved-game store " + path + ": cannot open it: " + why);
    }
    auto damaged = [&](const std::string& detail) {
        ::close(lock);
        problem.backup = NewestGoodBackup(save);
        return fail(SaveProblem::Kind::Damaged,
                    std::string("Your saved game is damaged and cannot be loaded. ") +
                        (problem.backup ? "A backup made " + WhenMade(*problem.backup) +
                                              " can be restored; the damaged file is kept beside it."
                                        : "There is no backup to restore it from."),
                    detail);
    };

    // A file cut to nothing reads as a new, empty store: with backups beside it, it once held a game.
    if (!newHotel && exists && SizeOr0(save) == 0 && SizeOr0(path + "-wal") == 0 && !ListBackups(save).empty())
        return damaged("saved-game store " + path + ": the file is empty, though backups of it exist");
    try {
        auto store = std::make_unique<GroupedStore>(OpenSqliteStore(path));
        // A store that holds no key yet, beside backups of another hotel: a run that started afresh
        // here was stopped before it saved anything, and the hotel of those backups is still the
        // player's. (The backups of this same hotel beside an empty store mean it was emptied.)
        if (!newHotel && store->Dump().empty()) {
            const uint32_t hotel = StoreHotel(path);
            const auto backups = Backups(save);
            if (std::any_of(backups.begin(), backups.end(), [hotel](const BackupName& b) { return b.hotel != hotel; })) {
                store.reset();
                ::close(lock);
                return missing("saved-game store " + path +
                               ": the file holds no hotel yet, though backups of another hotel are beside it");
            }
        }
        return std::unique_ptr<SaveFile>(new SaveFile(path, std::move(store), lock));
    } catch (const StoreError& e) {
        if (e.kind() == StoreError::Kind::Damaged) return damaged(e.what());
        ::close(lock);
        return fail(e.kind() == StoreError::Kind::Busy ? SaveProblem::Kind::InUse : SaveProblem::Kind::Other,
                    "Your saved game cannot be opened: " + (e.reason().empty() ? std::string(e.what()) : e.reason()) +
                        ". It is left as it is.",
                    e.what());
    }
}

std::optional<fs::path> SaveFile::Backup() {
    if (InMemory()) return std::nullopt;
    return MakeBackup(path_, clock_ ? std::optional<DateTime>(clock_->Now()) : std::nullopt);
}

std::vector<fs::path> ListBackups(const fs::path& save) {
    std::vector<fs::path> out;
    for (auto& b : Backups(save)) out.push_back(std::move(b.file));
    return out;
}

// CheckStoreFile describes what is wrong, and an empty text means the file passed; `why` may be
// null.
bool IsSoundSave(const fs::path& file, std::string* why) {
    std::string problem = CheckStoreFile(file.string());
    if (why) *why = problem;
    return problem.empty();
}

// Goes from newest to oldest and stops at the first that passes, so a bad newest backup does not
// hide a good older one.
std::optional<fs::path> NewestGoodBackup(const fs::path& save) {
    for (const auto& b : ListBackups(save)) {
        std::string why;
        if (IsSoundSave(b, &why)) return b;
        Log::Warn("backup " + b.string() + " is not usable: " + why);
    }
    return std::nullopt;
}

std::optional<fs::path> MakeBackup(const fs::path& save, std::optional<DateTime> when) {
    const auto before = Backups(save);
    uint64_t seq = 1;
    for (const auto& b : before) seq = std::max(seq, b.seq + 1);
    const uint32_t hotel = StoreHotel(save.string());
    char tail[40];
    std::snprintf(tail, sizeof tail, "-n%llu-h%08x", static_cast<unsigned long long>(seq), hotel);
    const fs::path target = FreshName(save, kBackupTag, when ? Stamp(*when) : Stamp(), tail);
    // The copy is made under a name that is not a backup's and takes the backup's name only once it
    // is whole and checked, so a run stopped in the middle leaves no half backup among the good ones.
    const fs::path making = save.string() + kMakingTag;
    std::error_code ec;
    for (const char* side : {"", "-journal", "-wal", "-shm"}) fs::remove(making.string() + side, ec);
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    std::string error;
    if (sqlite3_open_v2(save.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error = "cannot read the save: " + std::string(src ? sqlite3_errmsg(src) : "out of memory");
    else if (sqlite3_open_v2(making.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        error = "cannot create the backup: " + std::string(dst ? sqlite3_errmsg(dst) : "out of memory");
    else {
        sqlite3_busy_timeout(src, 250);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (b == nullptr) {
            error = sqlite3_errmsg(dst);
        } else {
            const int rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE) error = sqlite3_errstr(rc);
            // A backup is one self-contained file: no write-ahead log beside it.
            else if (sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
                error = sqlite3_errmsg(dst);
        }
    }
    sqlite3_close_v2(dst);
    sqlite3_close_v2(src);
    if (error.empty()) {
        std::string why;
        if (!IsSoundSave(making, &why)) error = "the copy fails its check: " + why;
    }
    if (error.empty()) {
        fs::rename(making, target, ec);
        if (ec) error = "cannot name it " + target.string() + ": " + ec.message();
    }
    if (!error.empty()) {
        for (const char* side : {"", "-journal", "-wal", "-shm"}) fs::remove(making.string() + side, ec);
        Log::Warn("backup of " + save.string() + " not made: " + error);
        return std::nullopt;
    }
    Log::Info("backup of the saved game written to " + target.string());
    // Only this hotel's backups make room for the new one; those of a hotel that was here before
    // are the player's way back to it.
    size_t kept = 1;
    for (const auto& b : before) {
        if (b.hotel != hotel) continue;
        if (kept < static_cast<size_t>(SaveFile::kBackupsKept)) {
            ++kept;
            continue;
        }
        for (const char* side : {"-journal", "-wal", "-shm"}) fs::remove(b.file.string() + side, ec);
        if (fs::remove(b.file, ec))
            Log::Info("older backup " + b.file.string() + " removed (the newest " +
                      std::to_string(SaveFile::kBackupsKept) + " are kept)");
        else
            Log::Warn("older backup " + b.file.string() + " could not be removed: " + ec.message());
    }
    return target;
}

fs::path RestoreBackup(const fs::path& save, const fs::path& backup) {
    std::string why;
    if (!IsSoundSave(backup, &why)) throw std::runtime_error("the backup " + backup.string() + " is not usable: " + why);
    const fs::path aside = FreshName(save, kDamagedTag);
    std::error_code ec;
    const bool existed = fs::exists(save, ec);
    if (existed) {
        fs::rename(save, aside, ec);
        if (ec) throw std::runtime_error("cannot move " + save.string() + " aside: " + ec.message());
    }
    for (const char* side : {"-wal", "-shm"}) {
        const fs::path p = save.string() + side;
        if (fs::exists(p, ec)) {
            fs::rename(p, aside.string() + side, ec);
            if (ec) throw std::runtime_error("cannot move " + p.string() + " aside: " + ec.message());
        }
    }
    const fs::path temp = save.string() + ".restoring";
    fs::copy_file(backup, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, save, ec);
    if (ec) throw std::runtime_error("cannot copy the backup " + backup.string() + ": " + ec.message());
    Log::Info("saved game restored from " + backup.string() +
              (existed ? "; the damaged file is kept as " + aside.string() : "; there was no save file"));
    return aside;
}

}  // namespace nebula
