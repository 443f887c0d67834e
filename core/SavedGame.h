#pragma once
// The one way game code reads and writes the saved-game store. The program binds the store at
// launch; a component reads its keys when it is created and writes a key the moment it changes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Store.h"

namespace nebula {

// The type of a saved key and the range of the values the game writes to it.
struct KeyRule {
    Store::Type type;
    double min, max;  // ints and floats
};

class SavedGame final {
public:
    static void Bind(Store* store);
    static bool Bound();
    // The game's key catalogue. A catalogued key whose saved value is out of its range, not finite
    // or of another type is read as the nearest valid value, logged once; other keys read as they
    // are stored (a key stored with another type reads as the default).
    using Rules = std::optional<KeyRule> (*)(const std::string& key);
    static void SetRules(Rules rules);

    static int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, int32_t v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);
    static void DeleteAll();

    // The history beside the keys (see core/History.h): written in the same frame's commit.
    static std::vector<HistoryRow> History();
    static void WriteHistory(const HistoryWrite& w);

    // Date-times in their saved text form. A text that does not parse is logged once per key
    // and read as nothing, so that the caller takes its documented fallback.
    static std::optional<DateTime> GetDate(const std::string& key);
    static void SetDate(const std::string& key, DateTime d);
};

}  // namespace nebula
