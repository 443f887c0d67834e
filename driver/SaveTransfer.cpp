#include "driver/SaveTransfer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Value.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"

namespace nebula {
namespace {

using nlohmann::json;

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
    if (!std::isfinite(f)) return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

[[noreturn]] void Wrong(const std::string& what) { throw SaveTransferError(what); }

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
    const nlohmann::ordered_json doc = {{"format", kSaveFormat}, {"version", kSaveFormatVersion}, {"keys", std::move(keys)}};
    // Texts that are not valid UTF-8 (the store keeps any bytes) are written with replacement marks
    // rather than refused.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::vector<Store::Entry> ParseSaveDocument(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        Wrong(std::string("the document is not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) Wrong("the document is not a JSON object");
    if (!doc.contains("format") || doc["format"] != kSaveFormat)
        Wrong(std::string("the document has no \"format\": \"") + kSaveFormat + "\"; it is not a saved game");
    if (!doc.contains("version") || !doc["version"].is_number_integer())
        Wrong("the document has no whole-number \"version\"");
    if (doc["version"] != kSaveFormatVersion)
        Wrong("the document is version " + doc["version"].dump() + "; this game reads version " +
              std::to_string(kSaveFormatVersion));
    if (!doc.contains("keys") || !doc["keys"].is_object()) Wrong("the document has no \"keys\" object");
    for (const auto& [name, v] : doc.items())
        if (name != "format" && name != "version" && name != "keys") Wrong("the document has an unknown member \"" + name + "\"");

    std::vector<Store::Entry> entries;
    for (const auto& [key, item] : doc["keys"].items()) {
        auto bad = [&key](const std::string& why) { Wrong("key \"" + key + "\": " + why); };
        const auto rule = keys::Rule(key);
        if (!rule) bad("not a key of the saved game");
        if (!item.is_object() || item.size() != 2 || !item.contains("type") || !item.contains("value"))
            bad("wants exactly {\"type\": …, \"value\": …}");
        const json& type = item["type"];
        const json& value = item["value"];
        if (type != TypeName(rule->type))
            bad(std::string("its type is ") + TypeName(rule->type) + ", not " + type.dump());
        Store::Entry e;
        e.key = key;
        e.type = rule->type;
        auto range = [&](double v) {
            if (!(v >= rule->min && v <= rule->max))
                bad("the value " + value.dump() + " is outside " + FormatNumber(rule->min, false) + " … " +
                    FormatNumber(rule->max, false));
        };
        switch (rule->type) {
        case Store::Type::Int: {
            if (!value.is_number_integer()) bad("the value " + value.dump() + " is not a whole number");
            // JSON reads non-negative whole numbers as unsigned; beyond 64 signed bits is out of range anyway.
            const int64_t n = value.is_number_unsigned()
                                  ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                                  : value.get<int64_t>();
            range(static_cast<double>(n));
            e.i = static_cast<int32_t>(n);
            break;
        }
        case Store::Type::Float: {
            if (!value.is_number()) bad("the value " + value.dump() + " is not a number");
            const double d = value.get<double>();
            const auto f = static_cast<float>(d);
            if (!std::isfinite(f)) bad("the value " + value.dump() + " does not fit a float");
            range(f);
            e.f = f;
            break;
        }
        case Store::Type::Text:
            if (!value.is_string()) bad("the value " + value.dump() + " is not a text");
            e.s = value.get<std::string>();
            if (auto why = keys::ProblemaTexto(key, e.s)) bad(*why);
            break;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

void ExportSaveFile(const std::string& savePath, const std::string& file) {
    auto save = OpenForTransfer(savePath);
    const std::string text = ExportSave(save->store());
    const std::string temp = file + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) Wrong("cannot write " + file);
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) Wrong("cannot write " + file + ": " + ec.message());
    Log::Info("saved game " + savePath + " exported to " + file);
}

std::vector<Store::Entry> ReadSaveDocument(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Wrong("cannot read " + file);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return ParseSaveDocument(ss.str());
    } catch (const SaveTransferError& e) {
        Wrong(file + ": " + e.what() + "; the saved game is not changed");
    }
}

void ImportInto(SaveFile& save, const std::vector<Store::Entry>& entries, const std::string& from) {
    if (!save.store().Dump().empty() && !save.Backup())
        Wrong("cannot back up the current saved game first, so it is not changed (see the log)");
    try {
        save.store().file().Apply(true, entries);
    } catch (const StoreError& e) {
        Wrong(std::string("cannot write the saved game: ") + (e.reason().empty() ? e.what() : e.reason()) +
              "; it is not changed");
    }
    Log::Info("saved game " + save.path() + " loaded from " + from + " (" + std::to_string(entries.size()) + " keys)");
}

void ImportSaveFile(const std::string& savePath, const std::string& file) {
    const std::vector<Store::Entry> entries = ReadSaveDocument(file);
    auto save = OpenForTransfer(savePath);
    ImportInto(*save, entries, file);
}

}  // namespace nebula
