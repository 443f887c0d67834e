/*
 * Lays unsaved changes over a backing store: reads look in the held maps first and fall through to
 * the file unless a delete-all is held. Setters and history writes only change the maps, and
 * Commit hands everything held, with the delete flag, to the file in one Apply call. The held
 * state is cleared only after that call returns, so a failed commit can be repeated.
 */
#include "core/GroupedStore.h"

#include "core/EngineLog.h"

namespace nebula {

std::optional<Store::Entry> GroupedStore::Find(const std::string& key) {
    if (auto it = held_.find(key); it != held_.end()) return it->second;
    if (deleteAll_) return std::nullopt;
    return file_->Find(key);
}

int32_t GroupedStore::GetInt(const std::string& key) {
    const auto e = Find(key);
    // A value stored under another type reads like an absent one: GetInt on a key holding the
    // Float 2.5 gives 0, with no conversion.
    return e && e->type == Type::Int ? e->i : 0;
}

float GroupedStore::GetFloat(const std::string& key) {
    const auto e = Find(key);
    return e && e->type == Type::Float ? e->f : 0.0f;
}

std::string GroupedStore::GetString(const std::string& key) {
    auto e = Find(key);
    return e && e->type == Type::Text ? std::move(e->s) : std::string();
}

void GroupedStore::Hold(Entry e) {
    // Copied first, because e itself is moved from in the same call.
    std::string key = e.key;
    held_.insert_or_assign(std::move(key), std::move(e));
}

void GroupedStore::SetInt(const std::string& key, int32_t v) { Hold({key, Type::Int, v, 0, {}}); }
void GroupedStore::SetFloat(const std::string& key, float v) { Hold({key, Type::Float, 0, v, {}}); }
void GroupedStore::SetString(const std::string& key, const std::string& v) { Hold({key, Type::Text, 0, 0, v}); }

void GroupedStore::DeleteAll() {
    // Writes held so far are dropped because the delete comes after them; values set later are
    // held beside the flag and survive it.
    held_.clear();
    heldRows_.clear();
    deleteAll_ = true;
}

std::vector<Store::Entry> GroupedStore::Dump() {
    std::map<std::string, Entry> all;
    if (!deleteAll_)
        for (auto& e : file_->Dump()) {
            std::string key = e.key;
            all.emplace(std::move(key), std::move(e));
        }
    for (const auto& [k, e] : held_) all.insert_or_assign(k, e);
    std::vector<Entry> out;
    out.reserve(all.size());
    for (auto& [k, e] : all) out.push_back(std::move(e));
    return out;
}

std::vector<HistoryRow> GroupedStore::History() {
    std::map<std::pair<int64_t, int32_t>, HistoryRow> all;
    if (!deleteAll_)
        for (auto& r : file_->History()) all.insert_or_assign({r.hour, r.hours}, r);
    for (const auto& [k, r] : heldRows_) {
        if (r) all.insert_or_assign(k, *r);
        else all.erase(k);
    }
    std::vector<HistoryRow> out;
    out.reserve(all.size());
    for (auto& [k, r] : all) out.push_back(r);
    return out;
}

void GroupedStore::WriteHistory(const HistoryWrite& w) {
    // Removals go first, so a row named in both lists ends up put.
    for (const auto& k : w.remove) heldRows_.insert_or_assign(k, std::nullopt);
    for (const HistoryRow& r : w.put) heldRows_.insert_or_assign({r.hour, r.hours}, r);
}

void GroupedStore::Apply(bool deleteAllFirst, const std::vector<Entry>& entries, const HistoryWrite& history) {
    if (deleteAllFirst) DeleteAll();
    for (const Entry& e : entries) Hold(e);
    WriteHistory(history);
    // The exception does not undo the hold: the values stay readable here and are tried again by
    // the next commit.
    if (!Commit()) throw StoreError("saved-game store: cannot write " + std::to_string(entries.size()) + " values: " + problem_, problem_);
}

bool GroupedStore::Commit() {
    if (!Unsaved()) return true;
    std::vector<Entry> entries;
    entries.reserve(held_.size());
    for (const auto& [k, e] : held_) entries.push_back(e);
    HistoryWrite rows;
    for (const auto& [k, r] : heldRows_) {
        if (r) rows.put.push_back(*r);
        else rows.remove.push_back(k);
    }
    try {
        file_->Apply(deleteAll_, entries, rows);
    } catch (const StoreError& e) {
        // Must not be empty, since an empty problem_ means that no failure is pending: the
        // once-per-cause warning and the later "saving works again" message both depend on it.
        const std::string reason = e.reason().empty() ? std::string("the saved game cannot be written") : e.reason();
        if (reason != problem_)  // once per cause, not on every retry
            EngineLog::Warn("saving failed (" + reason + "); " + std::to_string(entries.size()) +
                            " changed values are kept and written as soon as saving works: " + e.what());
        problem_ = reason;
        return false;
    }
    if (!problem_.empty()) EngineLog::Info("saving works again; " + std::to_string(entries.size()) + " values written");
    held_.clear();
    heldRows_.clear();
    deleteAll_ = false;
    problem_.clear();
    return true;
}

}  // namespace nebula
