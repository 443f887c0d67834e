#include "core/SavedGame.h"

#include <set>
#include <stdexcept>

#include "core/EngineLog.h"
#include "core/Store.h"

namespace nebula {
namespace {
Store*& Bound_() {
    static Store* s = nullptr;
    return s;
}
Store& S() {
    if (!Bound_()) throw std::logic_error("the saved-game store is not bound");
    return *Bound_();
}
}  // namespace

void SavedGame::Bind(Store* store) { Bound_() = store; }
bool SavedGame::Bound() { return Bound_() != nullptr; }
int32_t SavedGame::GetInt(const std::string& key) { return S().GetInt(key); }
float SavedGame::GetFloat(const std::string& key) { return S().GetFloat(key); }
std::string SavedGame::GetString(const std::string& key) { return S().GetString(key); }
void SavedGame::SetInt(const std::string& key, int32_t v) { S().SetInt(key, v); }
void SavedGame::SetFloat(const std::string& key, float v) { S().SetFloat(key, v); }
void SavedGame::SetString(const std::string& key, const std::string& v) { S().SetString(key, v); }
void SavedGame::DeleteAll() { S().DeleteAll(); }

std::optional<DateTime> SavedGame::GetDate(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    if (auto d = DateTime::ParseSaveText(text)) return d;
    static std::set<std::string> reported;
    if (reported.insert(key + "=" + text).second)
        EngineLog::Error("saved date \"" + text + "\" under " + key + " does not parse; it is ignored");
    return std::nullopt;
}

void SavedGame::SetDate(const std::string& key, DateTime d) { SetString(key, d.ToSaveText()); }

}  // namespace nebula
