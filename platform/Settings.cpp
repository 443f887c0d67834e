/*
 * Loads the settings by starting from the defaults and overwriting each one whose key in the JSON
 * file holds a fitting value. A path with no file gets one written from those defaults; a file
 * that cannot be read or parsed yields the defaults alone. Reader looks up and checks one key at a
 * time, so one bad value does not cost the others.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace nebula {
namespace {

using nlohmann::json;

// Serves both as the text of a new file and as the list of known keys: a setting left out here
// would be reported as unknown even if it is read.
json ToJson(const Settings& s) {
    return json{{"timeServers", s.timeServers}, {"httpTimeoutMs", s.httpTimeoutMs},
                {"userAgent", s.userAgent},     {"adsGameId", s.adsGameId},
                {"windowWidth", s.windowWidth}, {"windowHeight", s.windowHeight}};
}

void CreateWithDefaults(const std::filesystem::path& path, const Settings& defaults) {
    try {
        if (path.has_parent_path()) EnsureDir(path.parent_path());
    } catch (const std::exception& e) {
        Log::Warn("settings: " + std::string(e.what()) + "; using the defaults");
        return;
    }
    std::ofstream out(path);
    out << ToJson(defaults).dump(2) << '\n';
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    out.close();
    if (!out)
        Log::Warn("settings: cannot write " + path.string() + "; using the defaults");
    else
        Log::Info("settings: created " + path.string() + " with the defaults");
}

// Reads one known key into `field`, keeping the default (with a warning) when the value does not fit.
class Reader final {
public:
    // Only a reference to doc is kept, so the document must outlive the Reader.
    Reader(const std::filesystem::path& path, const json& doc) : path_(path.string()), doc_(doc) {}

    // `instead`: what is used when the value does not fit, if not the field's default.
    void Text(const char* key, std::string& field, const char* instead = nullptr) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_string() || v->get_ref<const std::string&>().empty())
            return Reject(key, "a non-empty text", instead ? instead : "\"" + field + "\"");
        field = v->get<std::string>();
    }

    void TextList(const char* key, std::vector<std::string>& field) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // The list is taken whole or not at all: one empty or non-text entry rejects it.
        const bool fits = v->is_array() && !v->empty() && std::all_of(v->begin(), v->end(), [](const json& e) {
            return e.is_string() && !e.get_ref<const std::string&>().empty();
        });
        if (!fits) return Reject(key, "a list of one or more non-empty texts", json(field).dump());
        field = v->get<std::vector<std::string>>();
    }

    template <class Int>
    void Positive(const char* key, Int& field) {
        const json* v = Find(key);
        if (v == nullptr) return;
        // The upper limit is that of the field's own type: 3000000000 does not fit a 32-bit int.
        // An unsigned value too big for long long turns negative in the conversion and is rejected
        // as well.
        if (!v->is_number_integer() || v->get<long long>() <= 0 ||
            v->get<long long>() > static_cast<long long>(std::numeric_limits<Int>::max()))
            return Reject(key, "a whole number above 0", std::to_string(field));
        field = static_cast<Int>(v->get<long long>());
    }

private:
    // An absent key gives nullptr and keeps the default silently; a key set to null is found, and
    // so rejected with a warning.
    const json* Find(const char* key) {
        auto it = doc_.find(key);
        return it == doc_.end() ? nullptr : &*it;
    }

    void Reject(const char* key, const char* wanted, const std::string& kept) {
        const json& v = doc_.at(key);
        Log::Warn("settings: " + path_ + ": key \"" + key + "\" must be " + wanted + ", not " + v.dump() +
                  "; using " + kept);
    }

    std::string path_;
    const json& doc_;
};

}  // namespace

Settings LoadOrCreateSettings(const std::filesystem::path& path) {
    Settings settings;
    std::error_code ec;
    // A file is created only when the path is known to be absent; if the lookup itself failed, ec
    // leads to the warning below.
    if (!std::filesystem::exists(path, ec) && !ec) {
        CreateWithDefaults(path, settings);
        return settings;
    }

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file passes this test, since the failed copy marks text and not in; the parser then
    // reports it.
    if (!in || ec) {
        Log::Warn("settings: cannot read " + path.string() + "; using the defaults");
        return settings;
    }
    json doc;
    try {
        doc = json::parse(text.str(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        Log::Warn("settings: " + path.string() + " is not valid JSON (" + e.what() +
                  "); using the defaults and leaving the file as it is");
        return settings;
    }
    if (!doc.is_object()) {
        Log::Warn("settings: " + path.string() +
                  " holds no JSON object of settings; using the defaults and leaving the file as it is");
        return settings;
    }

    Reader read(path, doc);
    read.TextList("timeServers", settings.timeServers);
    // Older files name one server; it goes first, so a server the player chose is still the one asked.
    std::string single;
    read.Text("timeServer", single, "the list of \"timeServers\"");
    // Must come after the list is read, which would replace it. Erasing first avoids asking twice:
    // B with A, B, C gives B, A, C.
    if (!single.empty()) {
        std::erase(settings.timeServers, single);
        settings.timeServers.insert(settings.timeServers.begin(), single);
    }
    read.Positive("httpTimeoutMs", settings.httpTimeoutMs);
    read.Text("userAgent", settings.userAgent);
    read.Text("adsGameId", settings.adsGameId);
    read.Positive("windowWidth", settings.windowWidth);
    read.Positive("windowHeight", settings.windowHeight);

    const json known = ToJson(Settings{});
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (!known.contains(it.key()) && it.key() != "timeServer")
            Log::Warn("settings: " + path.string() + ": unknown key \"" + it.key() + "\" ignored");
    return settings;
}

}  // namespace nebula
