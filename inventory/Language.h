#pragma once
// The language index and the shape of the per-language tables. The current language lives in
// Inventario.Idioma (saved as "Idioma"); a table that changes with it is an array indexed by it whose
// entries are RaidTexto records, each holding that language's texts by item.
#include <vector>

#include "inventory/RaidTexto.h"
#include "scenedata/GameData.h"

namespace nebula {

enum Language : int { kSpanish = 0, kEnglish = 1, kJapanese = 2, kKorean = 3, kRussian = 4, kGerman = 5 };
inline constexpr int kLanguageCount = 6;

// Font set of a language: 1 for Japanese, 2 for Korean, 0 (Latin and Cyrillic) for the others.
inline int FontSetOf(int idioma) { return idioma == kJapanese ? 1 : (idioma == kKorean ? 2 : 0); }

// Turns texts listed by item (each with its six languages) into a per-language table.
inline std::vector<RaidTexto> PerLanguageTable(const std::vector<LanguageTexts>& items) {
    std::vector<RaidTexto> table(kLanguageCount);
    for (int l = 0; l < kLanguageCount; ++l)
        for (auto& item : items) table[static_cast<size_t>(l)].Texto.push_back(item[static_cast<size_t>(l)]);
    return table;
}

}  // namespace nebula
