#pragma once
// The room registry: loads every room's level when created and keeps the list of open rooms that
// are free for a new guest.
#include <vector>

#include "core/Singleton.h"

namespace nebula {

class Habitacion;

class GestorHabitaciones final : public Singleton<GestorHabitaciones> {
    NEBULA_COMPONENT(GestorHabitaciones)
public:
    std::vector<Habitacion*> ListaHabitaciones;  // index = room number
    std::vector<GameObject*> AnimacionHumo;      // cleaning dust per room
    std::vector<GameObject*> Suciedad;           // dirt marker per room
    int Logros = 0, NumLogros = 0;               // achievements shown in the room menu
    int Ayuda = 0, NumAyudas = 0;                // help texts shown in the room menu
    std::vector<int> HabitacionLibre;            // open rooms free for a guest

    void Awake() override;

    // A random free room, taken off the list; call only while the list is not empty.
    int SacarHabitacion();

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
