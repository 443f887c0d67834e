#include "driver/SaveTransfer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/Value.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"

namespace nebula {
namespace {

using nlohmann::json;

// These names go into exported documents and are compared on import, so changing one makes
// existing documents unreadable.
const char* TypeName(Store::Type t) {
    switch (t) {
    case Store::Type::Int: return "int";
    case Store::Type::Float: return "float";
    case Store::Type::Text: return "text";
    }
    return "";
}

// A float as the JSON number whose text is the float's shortest form, so that the document reads
// "0.1" rather than the double nearest to the float, and reads back as the same float.
nlohmann::ordered_json FloatNumber(float f) {
    // JSON has no number for NaN or the infinities, so these are written as strings.
    if (!std::isfinite(f)) return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    // Going through text matters: 0.1f prints as "0.1" and is read as the double 0.1, whereas a
    // direct cast would give 0.10000000149011612.
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

[[noreturn]] void Wrong(const std::string& what) { throw SaveTransferError(what); }

// Bounds of what a saved game's document can hold, far beyond what the game writes, so that a
// document that is wrong is refused before it costs memory, time or a backup of its size. A whole
// hotel's document is under 100 KB; its longest text (a pot's "type-seconds-date") under 40 bytes;
// its values sit three levels down (document, keys, key), and one more lets a wrong value be named.
// The document's own bound only keeps a wrong file from being read whole; a long text inside it is
// refused by name.
constexpr size_t kMaxDocumentBytes = 64 << 20;
constexpr size_t kMaxTextBytes = 256;
constexpr int kMaxDepth = 4;

// At most `n` bytes of `s`, cut at a character's start, with "…" when cut: messages stay one line long.
std::string Short(const std::string& s, size_t n = 60) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n) + "…";
}

std::string Quoted(const std::string& s) { return "\"" + Short(s) + "\""; }

// A value as a message shows it: short, and without walking into what it holds.
std::string Brief(const json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        return s.size() <= 60 ? json(s).dump(-1, ' ', false, json::error_handler_t::replace)
                              : "a text of " + std::to_string(s.size()) + " bytes";
    }
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return v.dump();
}

// Parses without recursion, refusing values nested deeper than a saved game's and names given
// twice in one object (JSON readers keep the last one silently).
json ParseBounded(const std::string& text) {
    if (text.size() > kMaxDocumentBytes)
        Wrong("the document is " + std::to_string(text.size()) + " bytes; a saved game's is far smaller");
    int depth = 0;
    std::vector<std::set<std::string>> names;
    std::string key;  // the saved key being read, once inside "keys"
    auto check = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            if (++depth > kMaxDepth)
                Wrong(depth > 3 && !key.empty() ? "key " + Quoted(key) + ": the value is nested too deep"
                                                : "the document is nested deeper than a saved game");
            names.emplace_back();
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            --depth;
            names.pop_back();
            break;
        case json::parse_event_t::key: {
            const auto& name = parsed.get_ref<const std::string&>();
            if (depth == 2) key = name;
            if (!names.back().insert(name).second)
                Wrong(depth == 2 ? "key " + Quoted(name) + " is given twice"
                                 : "the document gives " + Quoted(name) + " twice" +
                                       (depth > 2 ? " in key " + Quoted(key) : std::string()));
            break;
        }
        case json::parse_event_t::value:
            if (parsed.is_string() && parsed.get_ref<const std::string&>().size() > kMaxTextBytes) {
                const std::string size = std::to_string(parsed.get_ref<const std::string&>().size());
                Wrong(key.empty() ? "the document holds a text of " + size + " bytes"
                                  : "key " + Quoted(key) + ": the text is " + size +
                                        " bytes; the game writes none longer than " + std::to_string(kMaxTextBytes));
            }
            break;
        }
        return true;
    };
    try {
        return json::parse(text, check);
    } catch (const json::parse_error& e) {
        Wrong("the document is not valid JSON: " + Short(e.what(), 160));
    }
}

// Never returns null: a failed open is thrown with the problem's own words, so callers use the
// result unchecked.
std::unique_ptr<SaveFile> OpenForTransfer(const std::string& savePath) {
    SaveProblem problem;
    auto save = SaveFile::Open(savePath, problem);
    if (!save) Wrong(problem.words);
    return save;
}

}  // namespace

std::string ExportSave(Store& store) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& e : store.Dump()) {
        nlohmann::ordered_json value;
        switch (e.type) {
        case Store::Type::Int: value = e.i; break;
        case Store::Type::Float: value = FloatNumber(e.f); break;
        case Store::Type::Text: value = e.s; break;
        }
        keys[e.key] = {{"type", TypeName(e.type)}, {"value", std::move(value)}};
    }
    nlohmann::ordered_json columns = nlohmann::ordered_json::array({"hour", "hours"});
    for (auto name : kNombresColumna) columns.push_back(std::string(name));
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const HistoryRow& r : store.History()) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array({r.hour, r.hours});
        for (double v : r.v) row.push_back(v);
        rows.push_back(std::move(row));
    }
    const nlohmann::ordered_json doc = {{"format", kSaveFormat},
                                        {"version", kSaveFormatVersion},
                                        {"history", {{"columns", std::move(columns)}, {"rows", std::move(rows)}}},
                                        {"keys", std::move(keys)}};
    // Texts that are not valid UTF-8 (the store keeps any bytes) are written with replacement marks
    // rather than refused.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

namespace {

// The history of a version 2 document: its columns as this game names them, one row per start and
// span, every value a finite number.
HistoryWrite ParseHistory(const json& h) {
    if (!h.is_object() || h.size() != 2 || !h.contains("columns") || !h.contains("rows"))
        Wrong("\"history\" wants exactly {\"columns\": […], \"rows\": […]}");
    json expected = json::array({"hour", "hours"});
    for (auto name : kNombresColumna) expected.push_back(std::string(name));
    if (h["columns"] != expected) Wrong("\"history\": its columns are not this game's");
    if (!h["rows"].is_array()) Wrong("\"history\": \"rows\" is not a list");
    HistoryWrite w;
    std::set<std::pair<int64_t, int32_t>> seen;
    size_t n = 0;
    for (const json& row : h["rows"]) {
        ++n;
        auto bad = [n](const std::string& why) { Wrong("\"history\": row " + std::to_string(n) + ": " + why); };
        if (!row.is_array() || row.size() != expected.size()) bad("wants " + std::to_string(expected.size()) + " numbers");
        for (const json& v : row)
            if (!v.is_number() || !std::isfinite(v.get<double>())) bad("holds " + Brief(v) + ", not a number");
        HistoryRow r;
        if (!row[0].is_number_integer() || !row[1].is_number_integer()) bad("its start and span are not whole numbers");
        r.hour = row[0].get<int64_t>();
        r.hours = static_cast<int32_t>(row[1].get<int64_t>());
        if (r.hours != 1 && r.hours != 24) bad("its span is " + Brief(row[1]) + " hours, not 1 or 24");
        if (!seen.emplace(r.hour, r.hours).second) bad("its start is given twice");
        for (int c = 0; c < kColumnas; ++c) r.v[static_cast<size_t>(c)] = row[static_cast<size_t>(2 + c)].get<double>();
        w.put.push_back(r);
    }
    return w;
}

}  // namespace

std::vector<Store::Entry> ParseSaveDocument(const std::string& text, HistoryWrite* history) {
    const json doc = ParseBounded(text);
    if (!doc.is_object()) Wrong("the document is not a JSON object");
    if (!doc.contains("format") || doc["format"] != kSaveFormat)
        Wrong(std::string("the document has no \"format\": \"") + kSaveFormat + "\"; it is not a saved game");
    if (!doc.contains("version") || !doc["version"].is_number_integer())
        Wrong("the document has no whole-number \"version\"");
    const bool v1 = doc["version"] == 1;
    if (!v1 && doc["version"] != kSaveFormatVersion)
        Wrong("the document is version " + Brief(doc["version"]) + "; this game reads versions 1 to " +
              std::to_string(kSaveFormatVersion));
    if (!doc.contains("keys") || !doc["keys"].is_object()) Wrong("the document has no \"keys\" object");
    for (const auto& [name, v] : doc.items())
        if (name != "format" && name != "version" && name != "keys" && (v1 || name != "history"))
            Wrong("the document has an unknown member " + Quoted(name));

    std::vector<Store::Entry> entries;
    for (const auto& [key, item] : doc["keys"].items()) {
        auto bad = [&key](const std::string& why) { Wrong("key " + Quoted(key) + ": " + why); };
        const auto rule = keys::Rule(key);
        if (!rule) bad("not a key of the saved game");
        if (!item.is_object() || item.size() != 2 || !item.contains("type") || !item.contains("value"))
            bad("wants exactly {\"type\": …, \"value\": …}");
        const json& type = item["type"];
        const json& value = item["value"];
        if (type != TypeName(rule->type))
            bad(std::string("its type is ") + TypeName(rule->type) + ", not " + Brief(type));
        Store::Entry e;
        e.key = key;
        e.type = rule->type;
        auto range = [&](double v) {
            if (!(v >= rule->min && v <= rule->max))
                bad("the value " + Brief(value) + " is outside " + FormatNumber(rule->min, false) + " … " +
                    FormatNumber(rule->max, false));
        };
        switch (rule->type) {
        case Store::Type::Int: {
            if (!value.is_number_integer()) bad("the value " + Brief(value) + " is not a whole number");
            // JSON reads non-negative whole numbers as unsigned; beyond 64 signed bits is out of range anyway.
            const int64_t n = value.is_number_unsigned()
                                  ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                                  : value.get<int64_t>();
            range(static_cast<double>(n));
            e.i = static_cast<int32_t>(n);
            break;
        }
        case Store::Type::Float: {
            if (!value.is_number()) bad("the value " + Brief(value) + " is not a number");
            const double d = value.get<double>();
            const auto f = static_cast<float>(d);
            if (!std::isfinite(f)) bad("the value " + Brief(value) + " does not fit a float");
            range(f);
            e.f = f;
            break;
        }
        case Store::Type::Text:
            if (!value.is_string()) bad("the value " + Brief(value) + " is not a text");
            e.s = value.get<std::string>();
            if (auto why = keys::ProblemaTexto(key, e.s)) bad(*why);
            break;
        }
        entries.push_back(std::move(e));
    }
    if (!v1 && !doc.contains("history")) Wrong("the document has no \"history\"");
    if (!v1) {
        HistoryWrite h = ParseHistory(doc["history"]);
        if (history) *history = std::move(h);
    }
    return entries;
}

// The document is written whole or not at all.
static void WriteOrRefuse(const std::string& file, const std::string& text) {
    if (std::string why; !WriteWholeFile(file, text, why)) Wrong("cannot write " + file + (why.empty() ? "" : ": " + why));
}

void ExportSaveFile(const std::string& savePath, const std::string& file) {
    auto save = OpenForTransfer(savePath);
    const std::string text = ExportSave(save->store());
    WriteOrRefuse(file, text);
    Log::Info("saved game " + savePath + " exported to " + file);
}

void ExportStatsFile(const std::string& savePath, const std::string& file) {
    auto save = OpenForTransfer(savePath);
    const std::string text = HistoryCsv(save->store().History());
    WriteOrRefuse(file, text);
    Log::Info("statistics of " + savePath + " exported to " + file);
}

std::vector<Store::Entry> ReadSaveDocument(const std::string& file, HistoryWrite* history) {
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxDocumentBytes)
        Wrong(file + ": the document is " + std::to_string(size) +
              " bytes; a saved game's is far smaller; the saved game is not changed");
    std::ifstream in(file, std::ios::binary);
    if (!in) Wrong("cannot read " + file);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return ParseSaveDocument(ss.str(), history);
    } catch (const SaveTransferError& e) {
        Wrong(file + ": " + e.what() + "; the saved game is not changed");
    }
}

void ImportInto(SaveFile& save, const std::vector<Store::Entry>& entries, const std::string& from,
                const HistoryWrite& history) {
    if (!save.store().Dump().empty() && !save.Backup())
        Wrong("cannot back up the current saved game first, so it is not changed (see the log)");
    try {
        save.store().file().Apply(true, entries, history);
    } catch (const StoreError& e) {
        Wrong(std::string("cannot write the saved game: ") + (e.reason().empty() ? e.what() : e.reason()) +
              "; it is not changed");
    }
    Log::Info("saved game " + save.path() + " loaded from " + from + " (" + std::to_string(entries.size()) + " keys)");
}

void ImportSaveFile(const std::string& savePath, const std::string& file) {
    HistoryWrite history;
    const std::vector<Store::Entry> entries = ReadSaveDocument(file, &history);
    auto save = OpenForTransfer(savePath);
    ImportInto(*save, entries, file, history);
}

}  // namespace nebula
