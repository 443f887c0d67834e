// Loading and checking data/welcome.json: seven gifts of gems or furniture that exists, a gold per
// second that grows from the empty to the complete hotel, every label in six languages, the seven
// songs of the playlist.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/WelcomeData.h"

namespace nebula {
namespace {

constexpr const char* kFile = "welcome.json";
constexpr size_t kSongs = 7;

// Either key may be missing, and a gift may have both. Gemas must be at least 1 when given, so a 0
// at the end can only mean that the key was absent.
DailyGift ReadGift(const DataReader& g) {
    g.Keys({"Gemas", "Muebles"});
    DailyGift out;
    if (g.Has("Gemas")) out.Gemas = g["Gemas"].Int(1, 1000000);
    if (g.Has("Muebles"))
        for (auto& m : g["Muebles"].Items(1, SIZE_MAX, "pieces of furniture")) {
            // Each piece is a pair, type first: [3, 1] is type 3 in class 1. Both are held below
            // the GameData limits, so they can serve as indexes.
            auto tc = m.Items(2, 2, "a type and a class");
            out.Muebles.push_back({tc[0].Int(0, GameData::kFurnitureTypes - 1), tc[1].Int(0, GameData::kFurnitureClasses - 1)});
        }
    if (out.Gemas == 0 && out.Muebles.empty()) g.Fail("a gift needs \"Gemas\" or \"Muebles\"");
    return out;
}

SongData ReadSong(const DataReader& s) {
    s.Keys({"name", "seconds"});
    return SongData{s["name"].Text(), s["seconds"].NumberAbove(0)};
}

ReminderTexts ReadReminder(const DataReader& r) {
    r.Keys({"title", "text"});
    return ReminderTexts{r["title"].Languages(), r["text"].Languages()};
}

}  // namespace

// An unknown key gives an empty string, which is static so that the returned reference stays
// valid. A language outside 0 to 5 falls back to 1: both -1 and 6 read entry 1.
const std::string& WelcomeData::Text(const std::string& key, int idioma) const {
    static const std::string none;
    auto it = texts.find(key);
    if (it == texts.end()) return none;
    return it->second[static_cast<size_t>(idioma >= 0 && idioma < 6 ? idioma : 1)];
}

void ReadWelcome(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"DineroMin", "DineroMax", "gifts", "texts", "reminders", "music"});
    WelcomeData& w = d.welcome;
    w.DineroMin = root["DineroMin"].NumberAtLeast(0);
    w.DineroMax = root["DineroMax"].NumberAtLeast(0);
    // Equal values pass, so a constant gold per second is allowed.
    if (w.DineroMax < w.DineroMin) root["DineroMax"].Fail("must not be below \"DineroMin\"");
    // The order in the file matters: a gift's position is the number of claims made before it.
    for (auto& g : root["gifts"].Items(WelcomeData::kGifts, WelcomeData::kGifts, "one gift per day of the week"))
        w.gifts.push_back(ReadGift(g));
    const DataReader texts = root["texts"];
    // Two passes make the file's labels match kWelcomeTexts exactly: this loop refuses a key that
    // is not in the list, and the one after it refuses a listed key that is absent. A new label
    // must therefore be added to the list and to the file together.
    for (auto& [key, value] : texts.Members()) {
        bool known = false;
        for (const char* k : kWelcomeTexts) known = known || key == k;
        if (!known) value.Fail("is not a label of the welcome-back screen or the settings window");
        w.texts[key] = value.Languages();
    }
    for (const char* k : kWelcomeTexts)
        if (!w.texts.count(k)) texts.Fail(std::string("needs the label \"") + k + "\"");
    const DataReader rem = root["reminders"];
    rem.Keys({"max", "daily"});
    w.maximo = ReadReminder(rem["max"]);
    w.diario = ReadReminder(rem["daily"]);
    const DataReader music = root["music"];
    music.Keys({"hotel", "ship", "loading"});
    // The count is exact, so a longer playlist needs kSongs changed too.
    for (auto& s : music["hotel"].Items(kSongs, kSongs, "the seven songs of the playlist")) w.hotel.push_back(ReadSong(s));
    w.ship = ReadSong(music["ship"]);
    w.loading = ReadSong(music["loading"]);
}

}  // namespace nebula
