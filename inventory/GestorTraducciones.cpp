/*
 * Gives two lists of labels the font and outline material of the current language's font set.
 * Start covers only TextoBlanco; after a change of language the matching CambioIdiomas method must
 * be called again.
 */
#include "inventory/GestorTraducciones.h"

#include "inventory/Inventario.h"
#include "inventory/Language.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorTraducciones, Inst)

// The tutorial's labels keep their own font until the tutorial's language choice.
void GestorTraducciones::Start() { CambioIdiomas(); }

// One index picks from both arrays, so their entries must correspond. Without an inventory the
// Spanish set is used.
void GestorTraducciones::Aplicar(const std::vector<Text*>& labels) const {
    const size_t set = static_cast<size_t>(FontSetOf(Inventario::Inst ? Inventario::Inst->Idioma : kSpanish));
    for (Text* t : labels) {
        if (!t) continue;
        t->font = Fuentes[set];
        t->material = BordeMorado[set];
    }
}

void GestorTraducciones::CambioIdiomas() { Aplicar(TextoBlanco); }

void GestorTraducciones::CambioIdiomasTuto() { Aplicar(TextoBlancoTutorial); }

void GestorTraducciones::Reflect(Reflector& r) {
    r.Field("TextoBlanco", TextoBlanco);
    r.Field("TextoBlancoTutorial", TextoBlancoTutorial);
    r.Field("BordeMorado", BordeMorado);
    r.Field("Fuentes", Fuentes);
    r.Method("CambioIdiomas", [this] { CambioIdiomas(); });
    r.Method("CambioIdiomasTuto", [this] { CambioIdiomasTuto(); });
}

}  // namespace nebula
