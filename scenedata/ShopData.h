#pragma once
// data/shop.json: the shop's offer frames by rank and its title, and the review panel's wording and
// buttons, each text in six languages.
#include <array>
#include <string>
#include <vector>

#include "core/Math.h"

namespace nebula {

struct GameData;
using LanguageTexts = std::array<std::string, 6>;

struct ShopFrame {
    std::string sprite;
    Color color;
};

struct ShopData {
    std::vector<ShopFrame> frames;  // rank r uses entry r - 1
    LanguageTexts title;
    LanguageTexts TextoAndroid1, TextoAndroid2, TextoAndroid3;  // the review panel's wording
    LanguageTexts rate, notNow;                                 // its two buttons
};

void ReadShop(const std::string& dir, GameData& d);

}  // namespace nebula
