#pragma once
// The saved game on disk: the checked SQLite store, behind a GroupedStore so that each frame's
// writes reach the file together; a lock that keeps a second copy of the game off the same save;
// and the rolling backups beside it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/GroupedStore.h"

namespace nebula {

// Why the saved game could not be opened, in words for the player (`words`) and for the log
// (`detail`). A damaged save lists the newest backup that passes the check, if there is one.
struct SaveProblem {
    enum class Kind { None, FolderMissing, FolderReadOnly, InUse, Damaged, Other };
    Kind kind = Kind::None;
    std::string words;
    std::string detail;
    std::optional<std::filesystem::path> backup;
};

class SaveFile final {
public:
    static constexpr int kBackupsKept = 3;

    // Opens the save at `path` (":memory:" for one that lives only in this run). Returns null and
    // fills `problem` when it cannot; a file that will not open is left exactly as it is.
    static std::unique_ptr<SaveFile> Open(const std::string& path, SaveProblem& problem);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    GroupedStore& store() { return *store_; }
    const std::string& path() const { return path_; }
    bool InMemory() const { return path_ == ":memory:"; }

    // An online copy of what is committed, checked, kept as the newest backup; older ones beyond
    // kBackupsKept are removed. Returns the copy, or nothing (logged) when it could not be made.
    std::optional<std::filesystem::path> Backup();

private:
    SaveFile(std::string path, std::unique_ptr<GroupedStore> store, int lockFd);

    std::string path_;
    std::unique_ptr<GroupedStore> store_;
    int lockFd_ = -1;
};

// Backups of the save at `save`, newest first.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& save);
// True when `file` opens as a sound saved game (the same checks as at start); `why` says otherwise.
bool IsSoundSave(const std::filesystem::path& file, std::string* why = nullptr);
// The newest backup of `save` that is sound.
std::optional<std::filesystem::path> NewestGoodBackup(const std::filesystem::path& save);
// Moves the save that will not open aside under a dated name (with its journal files) and puts a
// copy of `backup` in its place. Returns the name the damaged file now has. Throws
// std::runtime_error when a step fails; the damaged file is never deleted.
std::filesystem::path RestoreBackup(const std::filesystem::path& save, const std::filesystem::path& backup);
// Copies the committed state of `store` (the file at `save`) to a new dated backup, checked.
std::optional<std::filesystem::path> MakeBackup(const std::filesystem::path& save);

}  // namespace nebula
