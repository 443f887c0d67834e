#pragma once
// What the player may buy next and how it chooses. A step is one payment the game offers now (a room
// to open or upgrade, an instalment or final payment of an area element, a generator to build); a
// strategy looks at the steps on offer and the gold in hand and names the one to buy, or none to wait.
#include <memory>
#include <string>
#include <vector>

#include "areas/PasosHotel.h"

namespace nebula::autoplay {

// The steps are the hotel's own list (areas/PasosHotel.h).
using Paso = PasoHotel;

// Gold is enough and nothing else is missing.
inline bool Asequible(const Paso& p, double oro) { return !p.bloqueado && p.oro <= oro; }

class Estrategia {
public:
    virtual ~Estrategia() = default;
    virtual std::string Nombre() const = 0;
    // The index of the step to buy now, or −1 to wait. `tope` is the most gold the player can hold.
    virtual int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const = 0;
};

// The cheapest affordable step first; ties go to the earlier step.
class Codiciosa final : public Estrategia {
public:
    std::string Nombre() const override { return "greedy"; }
    int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const override;
};

// Rooms before anything else: the cheapest affordable room step; while a room step that gold alone
// buys is within the gold cap, it saves for it; only when no room step can be saved for, the
// cheapest affordable step of any kind.
class HabitacionesPrimero final : public Estrategia {
public:
    std::string Nombre() const override { return "rooms-first"; }
    int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const override;
};

// The strategy of this name, or null.
std::unique_ptr<Estrategia> CrearEstrategia(const std::string& nombre);
std::vector<std::string> NombresEstrategias();

// The cheapest step that gold alone buys (what the player waits for), or −1.
int MasBarato(const std::vector<Paso>& pasos);

}  // namespace nebula::autoplay
