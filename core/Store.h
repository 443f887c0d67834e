#pragma once
// The saved-game store's interface: one typed value (int, float or text) per key. It is the game's only
// persistent state.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nebula {

// A store that cannot be opened, read or written. The message names the file and the cause.
class StoreError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

    // A write replaces the key's value and its type, and is durable when it returns: a crash of the
    // process right after it loses nothing. A failed write is logged and throws StoreError; the
    // value stored before is kept.
    virtual void SetInt(const std::string& key, int32_t v) = 0;
    virtual void SetFloat(const std::string& key, float v) = 0;
    virtual void SetString(const std::string& key, const std::string& v) = 0;

    virtual std::optional<Entry> Find(const std::string& key) = 0;  // typed as stored
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<Entry> Dump() = 0;  // sorted by key (byte order)
};

}  // namespace nebula
