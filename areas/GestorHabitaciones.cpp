/*
 * Loads each room's level from the save and deals out open rooms at random. Awake rebuilds
 * HabitacionLibre from scratch with the numbers of the rooms at level 1 or more, and
 * SacarHabitacion then removes one per call. A room taken stays off the list until its number is
 * put back.
 */
#include "areas/GestorHabitaciones.h"

#include "areas/Habitacion.h"
#include "core/GameObject.h"
#include "core/Engine.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorHabitaciones, Inst)

void GestorHabitaciones::Awake() {
    HabitacionLibre.clear();
    for (size_t r = 0; r < ListaHabitaciones.size(); ++r) {
        Habitacion* room = ListaHabitaciones[r];
        const int id = static_cast<int>(r);
        int level = SavedGame::GetInt(keys::Habitacion(id));
        // A level outside 0 to the number of slots would place furniture in slots that do not exist: it is
        // read as the nearest valid level and left as saved.
        const int slots = static_cast<int>(room->PosicionesMuebles.size());
        if (level < 0 || level > slots) {
            // With 7 slots, a saved 9 is read as 7 and a saved -2 as 0.
            const int fixed = level < 0 ? 0 : slots;
            Log::Error("saved " + keys::Habitacion(id) + " = " + std::to_string(level) +
                       " is not a room level; read as " + std::to_string(fixed));
            level = fixed;
        }
        room->NivelHabitacion = level;
        if (level > 0) {
            HabitacionLibre.push_back(id);
            if (room->RepararObj) room->RepararObj->SetActive(false);
        }
    }
}

// Returns -1 without drawing when the list is empty, so the result must not be used as an index
// before that case is ruled out.
int GestorHabitaciones::SacarHabitacion() {
    if (HabitacionLibre.empty()) return -1;
    const int i = engine().random.Range(0, static_cast<int>(HabitacionLibre.size()));
    // Read before the erase, which shifts the later entries down into position i.
    const int room = HabitacionLibre[static_cast<size_t>(i)];
    HabitacionLibre.erase(HabitacionLibre.begin() + i);
    return room;
}

void GestorHabitaciones::Reflect(Reflector& r) {
    r.Field("ListaHabitaciones", ListaHabitaciones);
    r.Field("AnimacionHumo", AnimacionHumo);
    r.Field("Suciedad", Suciedad);
    r.Field("Logros", Logros);
    r.Field("NumLogros", NumLogros);
    r.Field("Ayuda", Ayuda);
    r.Field("NumAyudas", NumAyudas);
    r.Field("HabitacionLibre", HabitacionLibre);
    r.Method("SacarHabitacion", [this] { return SacarHabitacion(); });
}

}  // namespace nebula
