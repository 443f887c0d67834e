#pragma once
// The saved game as a readable document: every key with its type and value, in versioned JSON, so
// that a hotel can move to another machine or a tester can start from any state.
//
//   {"format": "nebula-inn saved game", "version": 1,
//    "keys": {"Dinero": {"type": "float", "value": 700}, "Tienda0": {"type": "text", "value": "2-3"}}}
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Store.h"

namespace nebula {

class SaveFile;

class SaveTransferError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kSaveFormat = "nebula-inn saved game";
inline constexpr int kSaveFormatVersion = 2;  // 2: the history beside the keys; 1 still reads

// The document of every key in `store`, as stored.
std::string ExportSave(Store& store);
// The keys of a document, checked against the key catalogue: known names, their types, values in
// range. Throws SaveTransferError naming the key (or the part of the document) that is wrong.
// The keys; the history too when `history` is given (a version 1 document has none).
std::vector<Store::Entry> ParseSaveDocument(const std::string& text, HistoryWrite* history = nullptr);

// The command-line actions on the save at `savePath`. Export writes the document to `file`.
// Import checks `file` whole first (the save is not touched when it is wrong), backs up the current
// save, then replaces its keys with the document's in one transaction. Both throw
// SaveTransferError with a message for the player.
void ExportSaveFile(const std::string& savePath, const std::string& file);
// The saved game's history as CSV (--export-stats).
void ExportStatsFile(const std::string& savePath, const std::string& file);
void ImportSaveFile(const std::string& savePath, const std::string& file);

// The two steps of an import, for a program that holds the save open (the window): read and check
// the whole document first, then back up the save and replace its keys in one transaction. The game
// must not be running between them, or its next writes would mix with the imported hotel.
std::vector<Store::Entry> ReadSaveDocument(const std::string& file, HistoryWrite* history = nullptr);
void ImportInto(SaveFile& save, const std::vector<Store::Entry>& entries, const std::string& from,
                const HistoryWrite& history = {});

}  // namespace nebula
