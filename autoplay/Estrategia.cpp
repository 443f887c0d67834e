/*
 * Decides which upgrade step an automatic player buys next. Each strategy's Elegir gets the steps
 * on offer, the gold in hand and the gold cap, and returns an index into that list or -1 to buy
 * nothing now. They share Cheapest and differ in the filter they give it.
 */
#include "autoplay/Estrategia.h"

#include <algorithm>

namespace nebula::autoplay {
namespace {

template <class Pred>
int Cheapest(const std::vector<Paso>& pasos, Pred ok) {
    // The strict comparison lets the earlier step win a tie, so the same list gives the same
    // choice.
    int best = -1;
    for (size_t i = 0; i < pasos.size(); ++i)
        if (ok(pasos[i]) && (best < 0 || pasos[i].oro < pasos[static_cast<size_t>(best)].oro)) best = static_cast<int>(i);
    return best;
}

}  // namespace

int Codiciosa::Elegir(const std::vector<Paso>& pasos, double oro, double) const {
    return Cheapest(pasos, [oro](const Paso& p) { return Asequible(p, oro); });
}

int Diaria::Elegir(const std::vector<Paso>& pasos, double oro, double tope) const {
    return Codiciosa().Elegir(pasos, oro, tope);
}

int HabitacionesPrimero::Elegir(const std::vector<Paso>& pasos, double oro, double tope) const {
    const int room = Cheapest(pasos, [oro](const Paso& p) { return p.habitacion() && Asequible(p, oro); });
    if (room >= 0) return room;
    // A room that only lacks gold and fits under the cap is worth saving for. With 500 gold and a
    // cap of 1000, a room at 800 returns -1 even if another step costs 300; at 1200 it could never
    // be saved up for, so the 300 step is bought.
    const int saving = Cheapest(pasos, [tope](const Paso& p) { return p.habitacion() && !p.bloqueado && p.oro <= tope; });
    if (saving >= 0) return -1;
    return Cheapest(pasos, [oro](const Paso& p) { return Asequible(p, oro); });
}

std::unique_ptr<Estrategia> CrearEstrategia(const std::string& nombre) {
    if (nombre == "greedy") return std::make_unique<Codiciosa>();
    if (nombre == "daily") return std::make_unique<Diaria>();
    if (nombre == "rooms-first") return std::make_unique<HabitacionesPrimero>();
    // Callers must check for null on an unknown name.
    return nullptr;
}

std::vector<std::string> NombresEstrategias() { return {"greedy", "daily", "rooms-first"}; }

std::string Carencia(const Paso& p) {
    if (!p.bloqueado) return "gold";
    // The shortfalls are listed in the order the step names them; the first one is what it waits on.
    const size_t m = p.falta.find("mineral"), pl = p.falta.find("plant"), r = p.falta.find("requirement");
    // npos is the largest size_t, so a word that is absent loses to any that is present.
    const size_t first = std::min({m, pl, r});
    if (first == std::string::npos) return "gold";
    return first == m ? "minerals" : first == pl ? "plants" : "requirement";
}

int MasBarato(const std::vector<Paso>& pasos) {
    return Cheapest(pasos, [](const Paso& p) { return !p.bloqueado; });
}

}  // namespace nebula::autoplay
