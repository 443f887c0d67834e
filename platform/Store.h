#pragma once
// The SQLite implementation of the saved-game store.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Store.h"

namespace nebula {

// Opens or creates the SQLite store at `path` (":memory:" for one that lives only in this process).
// Throws StoreError when the file cannot be opened or is not a saved-game store; the file is then
// left untouched. Safe to use from several threads.
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);

// Checks a store file without changing it (it is opened read-only): whole pages, this program's
// mark, SQLite's quick_check. Returns what is wrong, or an empty text when the file is sound.
// Meant for files no one writes to (backups, a file set aside).
std::string CheckStoreFile(const std::string& path);

// The number of the hotel a store file holds, drawn when the store was made and carried by its
// backups, so that the backups of one hotel can be told from those of another. 0 for a store
// made before hotels were numbered, or a file that cannot be read.
uint32_t StoreHotel(const std::string& path);

}  // namespace nebula
