#pragma once
// data/ads.json: the five-minute gift offer: the gold of the gold gift and its label by level of the
// office's safe, the character that presents the gift (a picture per language) and the offer's
// labels in six languages.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Sprite.h"

namespace nebula {

struct GameData;
using LanguageTexts = std::array<std::string, 6>;

struct AdsData {
    std::vector<int> Recompensa;                // gold of the gold gift, by level of the office's element 0
    std::vector<std::string> TextosRecompensa;  // its label, indexed like Recompensa
    std::vector<std::string> SpriteViejo;       // the presenting character's picture, by language
    std::map<std::string, LayeredSprite> pictures;  // every picture SpriteViejo names
    LanguageTexts titulo, aceptar;              // the offer's heading and its button
};

void ReadAds(const std::string& dir, GameData& d);

}  // namespace nebula
