#pragma once
// The saved-game store's interface: one typed value (int, float or text) per key. It is the game's only
// persistent state.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/History.h"

namespace nebula {

// A store that cannot be opened, read or written. The message names the file and the cause;
// `reason()` says the cause in a player's words ("the disk is full"), empty when there is none.
// `Busy`: another program holds the file for now (nothing is wrong with it); `Damaged`: the file is
// not a sound saved game of this program (damaged, cut short or another program's database).
class StoreError final : public std::runtime_error {
public:
    enum class Kind { Other, Busy, Damaged };
    explicit StoreError(const std::string& message, std::string reason = {}, Kind kind = Kind::Other)
        : std::runtime_error(message), reason_(std::move(reason)), kind_(kind) {}
    const std::string& reason() const { return reason_; }
    Kind kind() const { return kind_; }

private:
    std::string reason_;
    Kind kind_;
};

class Store {
public:
    virtual ~Store() = default;

    enum class Type { Int, Float, Text };
    struct Entry {
        std::string key;
        Type type = Type::Int;
        int32_t i = 0;
        float f = 0;
        std::string s;
        bool operator==(const Entry&) const = default;
    };

    // A missing key, or a key stored with another type, reads as the type's default. Reading never
    // creates a key.
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;

    // A write replaces the key's value and its type. On the file store it is durable when it
    // returns (a crash of the process right after it loses nothing); a failed write is logged and
    // throws StoreError, and the value stored before is kept. A GroupedStore holds writes until its
    // commit instead.
    virtual void SetInt(const std::string& key, int32_t v) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;

    virtual std::optional<Entry> Find(const std::string& key) = 0;  // typed as stored
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;  // the history too
    virtual std::vector<Entry> Dump() = 0;  // sorted by key (byte order)

    // The history, beside the values: every row, by start and then span. A store made before the
    // history was kept has none.
    virtual std::vector<HistoryRow> History() = 0;
    // Puts and removes history rows; on the file store durable when it returns, like a value.
    virtual void WriteHistory(const HistoryWrite& w) = 0;

    // Several writes as one: after an optional delete-all, every entry and every history change is
    // written, and either all of it reaches the file or none of it (a crash or a failure leaves the
    // values before). A failure throws StoreError.
    virtual void Apply(bool deleteAllFirst, const std::vector<Entry>& entries, const HistoryWrite& history = {}) = 0;
};

}  // namespace nebula
