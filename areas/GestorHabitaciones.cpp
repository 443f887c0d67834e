#include "areas/GestorHabitaciones.h"

#include "areas/Habitacion.h"
#include "inventory/Keys.h"
#include "core/SavedGame.h"
#include "platform/Log.h"

namespace nebula {

GestorHabitaciones* GestorHabitaciones::Inst = nullptr;
NEBULA_REGISTER_INSTANCE(GestorHabitaciones, Inst)

void GestorHabitaciones::Awake() {
    Inst = this;
    HabitacionLibre.clear();
    for (size_t r = 0; r < ListaHabitaciones.size(); ++r) {
        Habitacion* room = ListaHabitaciones[r];
        const int id = static_cast<int>(r);
        int level = SavedGame::GetInt(keys::Habitacion(id));
        // A level outside 0 to the number of slots would place furniture in slots that do not exist: it is
        // read as the nearest valid level and left as saved.
        const int slots = static_cast<int>(room->PosicionesMuebles.size());
        if (level < 0 || level > slots) {
            const int fixed = level < 0 ? 0 : slots;
            Log::Error("saved " + keys::Habitacion(id) + " = " + std::to_string(level) +
                       " is not a room level; read as " + std::to_string(fixed));
            level = fixed;
        }
        room->NivelHabitacion = level;
        if (level > 0) HabitacionLibre.push_back(id);
    }
}

void GestorHabitaciones::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void GestorHabitaciones::Reflect(Reflector& r) {
    r.Field("ListaHabitaciones", ListaHabitaciones);
    r.Field("HabitacionLibre", HabitacionLibre);
}

}  // namespace nebula
