/*
 * Takes a broken area into service with a single payment and corrects mixed levels read back from
 * a save. Element 0 alone decides whether the area works; Reparar moves the whole ladder, then has
 * the derived area redraw itself.
 */
#include "areas/AreaReparable.h"

#include "areas/MenuArea.h"
#include "core/SavedGame.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"

namespace nebula {

bool AreaReparable::LeerReparado(std::string_view nombre) {
    const bool reparado = EnServicio();
    // Element 0 has already given the answer, so the scan starts at 1: saved levels 2, 0, 1 become
    // 2, 1, 1.
    for (size_t e = 1; reparado && e < NivelAreas.size(); ++e) {
        if (NivelAreas[e] > 0) continue;
        Log::Warn("saved " + keys::AreaLevel(Texto, static_cast<int>(e)) + " = " + std::to_string(NivelAreas[e]) +
                  " in a repaired " + std::string(nombre) + "; read as 1");
        NivelAreas[e] = 1;
    }
    return reparado;
}

void AreaReparable::Reparar() {
    if (EnServicio()) return;  // the repair button is hidden once repaired
    Inventario* inv = Inventario::Inst;
    // This is the last point that can refuse: nothing has changed before the gold is taken, and no
    // later step returns early.
    if (!inv || !inv->Gastar(static_cast<float>(PrecioReparar))) {
        Sonido(sound::kRefused);
        if (MenuArea::Inst) Efectos::DestellarPrecio(MenuArea::Inst->RepararTexto);
        return;
    }
    AntesDeReparar();
    for (size_t k = 0; k < Part.size(); ++k) Celebrar(k);
    for (size_t e = 0; e < NivelAreas.size(); ++e) {
        NivelAreas[e] = 1;
        SavedGame::SetInt(keys::AreaLevel(Texto, static_cast<int>(e)), 1);
    }
    if (GestorNave* nave = GestorNave::Inst)
        nave->SubirNiveles(static_cast<int>(NivelAreas.size()), ServicioDelHotel(), NivelesTotales());
    EstadoDelNivel();
    ActualizarMenu();
    Sonido(sound::kRepairOrUpgrade);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(EsperaAscensor());
    TrasReparar();
}

}  // namespace nebula
