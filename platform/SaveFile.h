#pragma once
// The saved game on disk: the checked SQLite store, behind a GroupedStore so that each frame's
// writes reach the file together; a lock on the file itself that keeps a second copy of the game off
// it, by whatever path or link it is reached; and the rolling backups beside it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/GroupedStore.h"
#include "platform/Clock.h"

namespace nebula {

// Why the saved game could not be opened, in words for the player (`words`) and for the log
// (`detail`). A damaged save lists the newest backup that passes the check, if there is one; so does
// a missing one (no file, or a file that holds no hotel) with backups of a hotel beside it.
struct SaveProblem {
    enum class Kind { None, FolderMissing, FolderReadOnly, InUse, Damaged, Missing, Other };
    Kind kind = Kind::None;
    std::string words;
    std::string detail;
    std::optional<std::filesystem::path> backup;
};

class SaveFile final {
public:
    static constexpr int kBackupsKept = 3;

    // Opens the save at `path` (":memory:" for one that lives only in this run). Returns null and
    // fills `problem` when it cannot; a file that will not open is left exactly as it is. A missing
    // save with backups beside it is a problem too, unless `newHotel` says the player wants a new
    // hotel there (the backups of the old one are kept).
    static std::unique_ptr<SaveFile> Open(const std::string& path, SaveProblem& problem, bool newHotel = false);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    GroupedStore& store() { return *store_; }
    const std::string& path() const { return path_; }
    bool InMemory() const { return path_ == ":memory:"; }

    // An online copy of what is committed, checked, kept as the newest backup; older ones of the
    // same hotel beyond kBackupsKept are removed. Returns the copy, or nothing (logged) when it
    // could not be made.
    std::optional<std::filesystem::path> Backup();
    // The clock whose time the backups' names carry (the machine's when none is set). Only the
    // name: backups are ranked by their sequence number, whatever the clock said.
    void SetClock(DeviceClock* clock) { clock_ = clock; }

private:
    SaveFile(std::string path, std::unique_ptr<GroupedStore> store, int lockFd);

    DeviceClock* clock_ = nullptr;
    std::string path_;
    std::unique_ptr<GroupedStore> store_;
    int lockFd_ = -1;
};

// Backups of the save at `save` (of every hotel), newest first. A backup is named
// `save.db.backup-DATE-nSEQ-hHOTEL`: SEQ counts the backups made beside this save, so the newest
// is the one with the highest, whatever the clock said when each was made; HOTEL is the number of
// the hotel it holds. Backups named before that (`save.db.backup-DATE`) rank below every numbered
// one, by their date, and count as the hotel numbered 0.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& save);
// True when `file` opens as a sound saved game (the same checks as at start); `why` says otherwise.
bool IsSoundSave(const std::filesystem::path& file, std::string* why = nullptr);
// The newest backup of `save` that is sound.
std::optional<std::filesystem::path> NewestGoodBackup(const std::filesystem::path& save);
// Moves the save that will not open aside under a dated name (with its journal files) and puts a
// copy of `backup` in its place; a missing save has nothing to move. Returns the name the damaged
// file now has (or would have). Throws std::runtime_error when a step fails; the damaged file is
// never deleted.
std::filesystem::path RestoreBackup(const std::filesystem::path& save, const std::filesystem::path& backup);
// Copies the committed state of the save at `save` to a new backup, checked, named with the time
// `when` (the machine's clock when not given); then removes the same hotel's backups beyond the
// newest kBackupsKept, naming each in the log. The new backup is never among them.
std::optional<std::filesystem::path> MakeBackup(const std::filesystem::path& save,
                                                std::optional<DateTime> when = std::nullopt);

}  // namespace nebula
