#pragma once
// Reads one node of a data file and says exactly where and why it is wrong: every error is a
// DataError "<file>: <JSON pointer>: <rule>". Objects reject keys they do not know, so a misspelt
// key is reported instead of silently falling back to a default.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Math.h"
#include "scenedata/GameData.h"

namespace nebula {

class DataReader final {
public:
    DataReader(const std::string& file, const nlohmann::json& node, std::string path = "");

    // Parses `text` as the contents of `file`; a syntax error names its line and column.
    static nlohmann::json Parse(const std::string& file, const std::string& text);
    // Reads and parses `dir`/`file`; a file that cannot be read is a DataError naming it and `dir`.
    static nlohmann::json ParseFile(const std::string& dir, const std::string& file);

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void Fail(const std::string& rule) const;

    // ---- objects ----
    // Fails unless this is an object whose keys are all among `known`.
    void Keys(std::initializer_list<std::string_view> known) const;
    bool Has(std::string_view key) const;
    DataReader operator[](std::string_view key) const;  // a required member

    // ---- arrays ----
    // The entries; fails unless this is an array whose length is in [min, max].
    std::vector<DataReader> Items(size_t min = 0, size_t max = SIZE_MAX, const std::string& what = "") const;
    // Fails unless this is an object; its members in file order.
    std::vector<std::pair<std::string, DataReader>> Members() const;

    // ---- values ----
    bool IsText() const;   // a text, of any length
    bool IsArray() const;
    bool Flag() const;     // true or false
    float Number() const;
    float NumberAbove(float lo) const;         // > lo
    float NumberAtLeast(float lo) const;       // >= lo
    float NumberIn(float lo, float hi) const;  // lo to hi, both included
    int Int(int lo, int hi) const;             // a whole number from lo to hi
    std::string Text() const;                  // a non-empty text
    std::string AnyText() const;               // a text, possibly empty
    LanguageTexts Languages() const;           // six non-empty texts, by language
    Vec3 Vector3() const;
    Vec2 Vector2() const;
    Color Colour() const;           // "#rrggbb" or "#rrggbbaa"
    ColorRef ColourOrRole() const;  // a colour, or "$name" for a palette entry
    Palette Colours() const;        // an object of named colours

private:
    std::string ChildPath(std::string_view token) const;
    const nlohmann::json& Require(nlohmann::json::value_t t, const char* what) const;

    std::string file_;
    const nlohmann::json* node_;
    std::string path_;
};

}  // namespace nebula
