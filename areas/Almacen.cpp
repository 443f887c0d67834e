/*
 * Turns the level of element 0 into the caps on minerals, wood and plants. The inherited ladder
 * loads the level and handles its purchase, then calls AlSubirNivel, which recomputes the caps.
 * The menu code only displays the values held here.
 */
#include "areas/Almacen.h"

#include <algorithm>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"
#include "production/GestorMaquinaMadera.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Almacen, Inst)

void Almacen::Awake() {
    // The levels must be loaded first: the caps and the visible model are both derived from them.
    CargarNiveles();
    PonerMaximos();
    MostrarModelos();
}

void Almacen::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->alm = this;
}

void Almacen::PonerMaximos() {
    const int level = NivelAreas.empty() ? 0 : NivelAreas[0];
    // A level beyond the table uses its last value: level 5 with four values reads v[3]. A missing
    // or empty table gives a cap of 0.
    auto cap = [&](size_t t) {
        if (t >= ListaMejoras.size() || ListaMejoras[t].Valor.empty()) return 0;
        const auto& v = ListaMejoras[t].Valor;
        return v[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(v.size()) - 1))];
    };
    MaxMinerales = cap(0);
    MaxMadera = cap(1);
    MaxPlantas = cap(2);
}

void Almacen::AlSubirNivel(int /*i*/, int /*L*/) {
    Celebrar(0);
    // Comes before the wood machine is told, so that the new cap is already in place.
    PonerMaximos();
    // More room for wood: the wood machine may go on even if the wood is still at the old cap.
    if (GestorMaquinaMadera::Inst) GestorMaquinaMadera::Inst->QuitarMax();
}

void Almacen::Subir() {
    if (MenuArea::Inst) MenuArea::Inst->Subir();
    ActualizarMenu();
}

void Almacen::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Alm, -1, [this](MenuArea& m) {
        PresentadorEscalera::PonerEstadistica(m, 4, 18, std::to_string(MaxMinerales));
        PresentadorEscalera::PonerEstadistica(m, 3, 25, std::to_string(MaxMadera));
        PresentadorEscalera::PonerEstadistica(m, 2, 26, std::to_string(MaxPlantas));
        PresentadorEscalera::OcultarTexto(m, 0);
        PresentadorEscalera::OcultarTexto(m, 1);
    });
}

void Almacen::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("ListaMejoras", ListaMejoras);
    r.Field("MaxMinerales", MaxMinerales);
    r.Field("MaxMadera", MaxMadera);
    r.Field("MaxPlantas", MaxPlantas);
    r.Method("Subir", [this] { Subir(); });
}

}  // namespace nebula
