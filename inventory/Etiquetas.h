#pragma once
// Labels that follow the language: each shows its key's text in the language and that language's
// font set (and its outline's, when it has one).
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/UI.h"
#include "inventory/Language.h"
#include "scenedata/WelcomeData.h"

namespace nebula {

using EtiquetasIdioma = std::vector<std::pair<Ref<Text>, std::string>>;

inline void PonerTextos(const WelcomeData& textos, const EtiquetasIdioma& etiquetas, int idioma) {
    for (const auto& [label, key] : etiquetas)
        if (label) {
            label->text = textos.Text(key, idioma);
            label->font = FontSetOf(idioma);
            if (label->material >= 0) label->material = FontSetOf(idioma);
        }
}

}  // namespace nebula
