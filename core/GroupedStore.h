#pragma once
// Writes held in memory and committed together: every value written between two Commit() calls
// reaches the file in one transaction, or none of it does, so a crash never leaves half of a game
// operation saved. Reads see the held writes at once. A commit that fails keeps every held value
// and says why; the next commit writes them all.
#include <map>
#include <memory>
#include <string>

#include "core/Store.h"

namespace nebula {

class GroupedStore final : public Store {
public:
    explicit GroupedStore(std::unique_ptr<Store> file) : file_(std::move(file)) {}

    int32_t GetInt(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int32_t v) override;
    void SetFloat(const std::string& key, float v) override;
    void SetString(const std::string& key, const std::string& v) override;
    std::optional<Entry> Find(const std::string& key) override;
    bool HasKey(const std::string& key) override { return Find(key).has_value(); }
    void DeleteAll() override;
    std::vector<Entry> Dump() override;
    // The file's rows with the held changes over them.
    std::vector<HistoryRow> History() override;
    // Held until the commit, like a value.
    void WriteHistory(const HistoryWrite& w) override;
    // Applies at once, together with whatever is held.
    void Apply(bool deleteAllFirst, const std::vector<Entry>& entries, const HistoryWrite& history = {}) override;

    // Writes everything held as one transaction. True when nothing is left unsaved; false when the
    // file refused (the values stay held, Problem() says why).
    bool Commit();
    bool Unsaved() const { return deleteAll_ || !held_.empty() || !heldRows_.empty(); }
    size_t HeldCount() const { return held_.size(); }
    // Why the last commit failed, in a player's words; empty once a commit has succeeded.
    const std::string& Problem() const { return problem_; }

    Store& file() { return *file_; }

private:
    void Hold(Entry e);

    std::unique_ptr<Store> file_;
    std::map<std::string, Entry> held_;
    // By start and span; nothing: the row is taken out.
    std::map<std::pair<int64_t, int32_t>, std::optional<HistoryRow>> heldRows_;
    bool deleteAll_ = false;  // a delete-all is held: the file's values are gone for readers
    std::string problem_;
};

}  // namespace nebula
