#include "areas/Habitacion.h"

#include <cmath>

#include "core/GameObject.h"
#include "inventory/Inventario.h"

namespace nebula {
namespace {

const ClaseMueble& Clase(int type, int cls) {
    return Inventario::Inst->ListaTiposMueble[static_cast<size_t>(type)]
        .ListaClaseMueble[static_cast<size_t>(cls)];
}

float Tiempo(int type, int cls) {
    return std::trunc(Inventario::Inst->ListaTiposMueble[static_cast<size_t>(type)].Tiempo *
                      Clase(type, cls).ReduccionTiempo);
}

}  // namespace

float Habitacion::OroMuebles() {
    const int slots = std::min(NivelHabitacion, static_cast<int>(ListaMuebles.size()));
    float gold = 0;
    bool same = slots > 0;
    for (int s = 0; s < slots; ++s) {
        const int cls = ListaMuebles[static_cast<size_t>(s)];
        gold += Clase(s, cls).AportacionOro;
        if (cls != ListaMuebles[0]) same = false;
    }
    MismoTipo = same && NivelHabitacion == kFullLevel && ListaMuebles[0] != 0;
    if (MismoTipo) gold = std::trunc(gold * 1.25f);
    return gold;
}

void Habitacion::CalcularOroHabitacion() { OroHabitacion += OroMuebles(); }

void Habitacion::PonerTiempos() {
    TiempoCama = Tiempo(0, ListaMuebles[0]);
    if (NivelHabitacion >= 3) TiempoSilla = Tiempo(2, ListaMuebles[2]);
    if (NivelHabitacion >= 5) TiempoSofa = Tiempo(4, ListaMuebles[4]);
}

void Habitacion::Reflect(Reflector& r) {
    r.Field("IDHabitacion", IDHabitacion);
    r.Field("PosicionesMuebles", PosicionesMuebles);
    r.Field("ListaMuebles", ListaMuebles);
    r.Field("Muebles", Muebles);
    r.Field("OroHabitacion", OroHabitacion);
    r.Field("TiempoCama", TiempoCama);
    r.Field("TiempoSilla", TiempoSilla);
    r.Field("TiempoSofa", TiempoSofa);
    r.Field("NivelHabitacion", NivelHabitacion);
    r.Field("MismoTipo", MismoTipo);
    r.Method("CalcularOroHabitacion", [this] { CalcularOroHabitacion(); });
    r.Method("PonerTiempos", [this] { PonerTiempos(); });
}

}  // namespace nebula
