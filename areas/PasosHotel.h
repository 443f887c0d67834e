#pragma once
// Every step the hotel offers now, in one list: opening or upgrading a room, an instalment or final
// payment of an area element (the greenhouse's and the air generators' too), the restaurant's and spa's
// repair, a laundry worker and a new generator. Each says its price, what it lacks besides gold, and
// how to buy it; the list is built from the areas' own queries, so it follows their payment rules.
#include <functional>
#include <string>
#include <vector>

namespace nebula {

struct PasoHotel {
    enum class Tipo { AbrirHabitacion, MejorarHabitacion, Area, ConstruirGenerador };
    Tipo tipo = Tipo::Area;
    std::string nombre;   // a label for reports: "Recibidor[0] level 2 part 1", "room 3"
    double oro = 0;       // the gold this payment takes
    // Gold alone will not do: a requirement is unmet or minerals or plants are short.
    bool bloqueado = false;
    std::string falta;    // what it lacks besides gold: "mineral 3 40/60", "requirement 9"
    std::function<void()> comprar;  // the operation the step's button calls
    bool habitacion() const { return tipo == Tipo::AbrirHabitacion || tipo == Tipo::MejorarHabitacion; }
};

// The steps on offer now, rooms first, then every ladder in creation order, then the repairs, the
// laundry worker and the next generator.
std::vector<PasoHotel> PasosDelHotel();

}  // namespace nebula
