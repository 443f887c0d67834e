/*
 * Derives the digging battery and the drill's taps from the hangar's upgrade levels: once on
 * waking, then again each time element 1 or 2 goes up. The area menu shows both figures next to
 * the level of element 0, which has no derived value and only sets off a celebration.
 */
#include "areas/Naves.h"

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Naves, Inst)

void Naves::Awake() {
    CargarNiveles();
    MostrarModelos();
    // Needs the levels loaded above. Level 2 gives 5 - 2 = 3 taps here, and 60 + 20 * 2 = 100
    // battery on the next line.
    Toques = kToquesIniciales - NivelAreas[2];
    Bateria = kBateriaInicial + kBateriaPorNivel * NivelAreas[1];
}

void Naves::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->nav = this;
}

// Repeats Awake's formulas with the new level, so a change to one must be made in both.
void Naves::AlSubirNivel(int i, int L) {
    if (i == 0) Celebrar(0);
    else if (i == 1) Bateria = kBateriaInicial + kBateriaPorNivel * L;
    else if (i == 2) Toques = kToquesIniciales - L;
}

void Naves::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Nav, -1, [this](MenuArea& m) {
        // Levels count from 0 and are shown from 1.
        PresentadorEscalera::PonerEstadistica(m, 4, 19, std::to_string(NivelAreas[0] + 1));
        PresentadorEscalera::PonerEstadistica(m, 3, 31, std::to_string(Bateria));
        PresentadorEscalera::PonerEstadistica(m, 2, 30, std::to_string(Toques));
        PresentadorEscalera::OcultarTexto(m, 0);
        PresentadorEscalera::OcultarTexto(m, 1);
    });
}

void Naves::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("Bateria", Bateria);
    r.Field("Toques", Toques);
}

}  // namespace nebula
