#pragma once
// What the player may buy next and how it chooses. A step is one payment the game offers now (a room
// to open or upgrade, an instalment or final payment of an area element, a generator to build); a
// strategy looks at the steps on offer and the gold in hand and names the one to buy, or none to wait.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "areas/PasosHotel.h"

namespace nebula::autoplay {

// The steps are the hotel's own list (areas/PasosHotel.h).
using Paso = PasoHotel;

// A session of play: when it starts (minutes after midnight) and how long it lasts.
struct Sesion {
    double inicio = 0, minutos = 0;
};
// The sessions of day `dia`, drawn from the run's seed: a short morning look, lunch, a long evening
// and a late look, each a little earlier or later and longer or shorter than the day before.
std::vector<Sesion> SesionesDelDia(uint64_t seed, int dia);
// A lighter day: a short morning, a lunch break and an evening session, and a late look on about
// half the days (about an hour of play).
std::vector<Sesion> SesionesDiarias(uint64_t seed, int dia);

// What the next step lacks: "gold" when gold alone buys it, else the first shortfall it names
// ("minerals", "plants" or "requirement").
std::string Carencia(const Paso& p);

// Gold is enough and nothing else is missing.
inline bool Asequible(const Paso& p, double oro) { return !p.bloqueado && p.oro <= oro; }

class Estrategia {
public:
    virtual ~Estrategia() = default;
    virtual std::string Nombre() const = 0;
    // The index of the step to buy now, or −1 to wait. `tope` is the most gold the player can hold.
    virtual int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const = 0;
    // When this player plays on day `dia`.
    virtual std::vector<Sesion> Sesiones(uint64_t seed, int dia) const { return SesionesDelDia(seed, dia); }
};

// The cheapest affordable step first; ties go to the earlier step.
class Codiciosa final : public Estrategia {
public:
    std::string Nombre() const override { return "greedy"; }
    int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const override;
};

// Buys like greedy, but plays the lighter day of three or four sessions.
class Diaria final : public Estrategia {
public:
    std::string Nombre() const override { return "daily"; }
    int Elegir(const std::vector<Paso>& pasos, double oro, double tope) const override;
    std::vector<Sesion> Sesiones(uint64_t seed, int dia) const override { return SesionesDiarias(seed, dia); }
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
