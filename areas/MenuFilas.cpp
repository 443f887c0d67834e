/*
 * Fills the row records that the area panels own: blanks upgrade rows, shows achievements by their
 * saved state and shows help entries in the chosen language. Each widget pointer is tested before
 * use, so a row may lack parts. The two filling functions map row k to entry first + k and hide
 * rows beyond count.
 */
#include "areas/MenuFilas.h"

#include <algorithm>

#include "areas/GestorLogros.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "inventory/RaidTexto.h"

namespace nebula {

void BotonDesplegable::Vaciar() {
    auto x = [](RectTransform* rt, float v) {
        if (rt) rt->anchoredPosition.x = v;
    };
    x(LineaSlider, 0);
    x(Req0Rect, kXRequisitoVacio);
    x(Rep1Rect, kXRequisitoVacio);
    x(OroMejoraRect, kXOroMejoraVacio);
    for (Text* t : {PrecioEtapa, PrecioMejora, Nivel, Recompensa, Requerimiento})
        if (t) t->text.clear();
    for (Text* t : Requisito)
        if (t) t->text.clear();
}

void MenuLlenarLogros(std::vector<menu::Log>& filas, int first, int count, int areaId) {
    if (GestorLogros::Inst) GestorLogros::Inst->CheckLogro(first, count, areaId);
    for (size_t k = 0; k < filas.size(); ++k) {
        menu::Log& fila = filas[k];
        // The state objects share one container, so hiding the first one's parent hides the whole
        // row.
        GameObject* caja = !fila.game.empty() && fila.game[0] ? fila.game[0]->parent() : nullptr;
        const bool shown = static_cast<int>(k) < count;
        if (caja) caja->SetActive(shown);
        if (!shown) continue;
        const int a = first + static_cast<int>(k);
        // Exactly one state object is lit: a saved 5 counts as 2, claimed, and a negative value as
        // 0.
        const int estado = std::clamp(SavedGame::GetInt(keys::Logro(a)), 0, 2);
        for (size_t s = 0; s < fila.game.size(); ++s)
            if (fila.game[s]) fila.game[s]->SetActive(static_cast<int>(s) == estado);
    }
}

void MenuLlenarAyudas(std::vector<Help>& filas, const std::vector<RaidTexto>& textos,
                      const std::vector<std::string>& imagenes, int first, int count, int idioma) {
    for (Help& h : filas)
        if (h.game) h.game->SetActive(false);
    // An unknown language gives empty texts, while a picture index past the end keeps the previous
    // picture.
    const RaidTexto* lengua =
        idioma >= 0 && static_cast<size_t>(idioma) < textos.size() ? &textos[static_cast<size_t>(idioma)] : nullptr;
    for (int k = 0; k < count && static_cast<size_t>(k) < filas.size(); ++k) {
        Help& h = filas[static_cast<size_t>(k)];
        const size_t i = static_cast<size_t>(first + k);
        if (h.game) h.game->SetActive(true);
        if (h.Text) h.Text->text = lengua && i < lengua->Texto.size() ? lengua->Texto[i] : std::string();
        if (h.imagen && i < imagenes.size()) h.imagen->sprite = imagenes[i];
    }
}

}  // namespace nebula
