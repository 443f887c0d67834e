#pragma once
// The room registry. For now it loads each room's level and keeps the list of open, free rooms; the
// rooms' owner completes it (dust and dirt markers, achievements, help rows, SacarHabitacion).
#include <vector>

#include "core/Component.h"

namespace nebula {

class Habitacion;

class GestorHabitaciones final : public Component {
    NEBULA_COMPONENT(GestorHabitaciones)
public:
    static GestorHabitaciones* Inst;

    std::vector<Habitacion*> ListaHabitaciones;  // index = room number
    std::vector<int> HabitacionLibre;            // open rooms free for a guest

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
