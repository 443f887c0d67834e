/*
 * Runs the garden's upgrade ladder, where element 0 adds parking spaces and the other elements
 * trigger a celebration. Awake loads the levels, derives the number of spaces from them and writes
 * the label; AlSubirNivel then adds each new level's spaces to both the total and the label.
 */
#include "areas/Jardin.h"

#include <charconv>
#include <cstdio>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "guests/GestorNave.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Jardin, Inst)

namespace {

constexpr int kJardinLogro = 3;
constexpr Color kTeal{0, 1, 0.873f, 1};

// Pads to two digits without cutting longer numbers: 7 becomes "07" and 120 stays "120".
std::string DosCifras(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

void Jardin::Awake() {
    CargarNiveles();
    MostrarModelos();
    // Computed from the level, so CargarNiveles has to run first.
    PlazasParking = kPlazasIniciales + kPlazasPorNivel * NivelAreas[0];
    CheckParking();
}

void Jardin::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->jar = this;
    SumarAlHotel();
}

// Writes the full total, replacing whatever count the label showed.
void Jardin::CheckParking() {
    if (TextoParking) {
        TextoParking->text = DosCifras(PlazasParking);
        TextoParking->color = kTeal;
    }
    if (Excla) Excla->SetActive(false);
}

void Jardin::AlSubirNivel(int i, int /*L*/) {
    if (i == 0) {
        // The label moves on from what it showed, as the arrivals last left it.
        int shown = PlazasParking;
        if (TextoParking) {
            const std::string& t = TextoParking->text;
            int v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            // The label counts only if its whole text is a number; otherwise the total before this
            // upgrade is used.
            if (r.ec == std::errc() && r.ptr == t.data() + t.size()) shown = v;
        }
        PlazasParking += kPlazasPorNivel;
        if (TextoParking) {
            TextoParking->text = DosCifras(shown + kPlazasPorNivel);
            TextoParking->color = kTeal;
        }
        if (Excla) Excla->SetActive(false);
        if (GestorNave::Inst) GestorNave::Inst->Comenzar();
    } else {
        // Element 0 has no celebration, so the index shifts by one: element 1 uses entry 0.
        Celebrar(static_cast<size_t>(i - 1));
    }
}

void Jardin::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Jar, kJardinLogro, [this](MenuArea& m) {
        // Recomputed from the level with the formula in Awake, so the menu shows total capacity
        // rather than the label's current count.
        PresentadorEscalera::PonerEstadistica(m, 4, 12, std::to_string(kPlazasIniciales + kPlazasPorNivel * NivelAreas[0]));
        for (size_t k = 0; k < 4; ++k) PresentadorEscalera::OcultarTexto(m, k);
    });
}

void Jardin::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("PlazasParking", PlazasParking);
    r.Field("TextoParking", TextoParking);
    r.Field("Excla", Excla);
    r.Method("CheckParking", [this] { CheckParking(); });
}

}  // namespace nebula
