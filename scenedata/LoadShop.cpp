// Loading and checking data/shop.json: one offer frame for every rank a class can have apart from
// the basic rank 0 (never offered), and every text in six languages.
#include <algorithm>

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/ShopData.h"

namespace nebula {
namespace {

constexpr const char* kFile = "shop.json";

}  // namespace

void ReadShop(const std::string& dir, GameData& d) {
    const nlohmann::json j = DataReader::ParseFile(dir, kFile);
    const DataReader root(kFile, j);
    root.Keys({"frames", "title", "review"});
    int topRank = 1;
    for (auto& s : d.series) topRank = std::max(topRank, s.rank);
    const std::string what = "one frame per rank 1 to " + std::to_string(topRank);
    for (auto& f : root["frames"].Items(static_cast<size_t>(topRank), static_cast<size_t>(topRank), what)) {
        f.Keys({"sprite", "color"});
        d.shop.frames.push_back({f["sprite"].Text(), f["color"].Colour()});
    }
    d.shop.title = root["title"].Languages();
    const DataReader review = root["review"];
    review.Keys({"TextoAndroid1", "TextoAndroid2", "TextoAndroid3", "rate", "notNow"});
    d.shop.TextoAndroid1 = review["TextoAndroid1"].Languages();
    d.shop.TextoAndroid2 = review["TextoAndroid2"].Languages();
    d.shop.TextoAndroid3 = review["TextoAndroid3"].Languages();
    d.shop.rate = review["rate"].Languages();
    d.shop.notNow = review["notNow"].Languages();
}

}  // namespace nebula
