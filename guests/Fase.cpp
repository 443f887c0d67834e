/*
 * Puts the hotel's phases into names, bounds and counts. Consultar asks active guests, active
 * robots and ships for their present phase and keeps those past their bound, while an owner that
 * cuts a phase short reports it through Terminada. Those reports go into one process-wide record,
 * which Consultar copies into its answer. CotaEspera works out a waiting limit from the furniture,
 * services and rooms present at the time of the call, so its result changes as the hotel grows.
 */
#include "guests/Fase.h"

#include <algorithm>
#include <cmath>

#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Jardin.h"
#include "areas/Lavanderia.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/GameObject.h"
#include "guests/GestorNave.h"
#include "guests/NPC.h"
#include "guests/RobotLav.h"
#include "inventory/Inventario.h"
#include "platform/Log.h"

namespace nebula {

const char* Nombre(Fase f) {
    switch (f) {
        case Fase::Fuera: return "Fuera";
        case Fase::Llegando: return "Llegando";
        case Fase::ACola: return "ACola";
        case Fase::EnCola: return "EnCola";
        case Fase::AHabitacion: return "AHabitacion";
        case Fase::EnHabitacion: return "EnHabitacion";
        case Fase::AServicio: return "AServicio";
        case Fase::EnMesa: return "EnMesa";
        case Fase::EnSpa: return "EnSpa";
        case Fase::EnPuesto: return "EnPuesto";
        case Fase::AEspera: return "AEspera";
        case Fase::Esperando: return "Esperando";
        case Fase::Saliendo: return "Saliendo";
    }
    return "?";
}

const char* Nombre(FaseRobot f) {
    switch (f) {
        case FaseRobot::Libre: return "Libre";
        case FaseRobot::ACarro: return "ACarro";
        case FaseRobot::AHabitacion: return "AHabitacion";
        case FaseRobot::Limpiando: return "Limpiando";
        case FaseRobot::VueltaCarro: return "VueltaCarro";
        case FaseRobot::ALavadora: return "ALavadora";
        case FaseRobot::Lavando: return "Lavando";
        case FaseRobot::DejarCarro: return "DejarCarro";
        case FaseRobot::ADescanso: return "ADescanso";
        case FaseRobot::Descansando: return "Descansando";
    }
    return "?";
}

const char* Nombre(FaseNave f) {
    switch (f) {
        case FaseNave::Aterrizando: return "Aterrizando";
        case FaseNave::ConHuesped: return "ConHuesped";
        case FaseNave::Despegando: return "Despegando";
    }
    return "?";
}

namespace fases {
namespace {

constexpr size_t kUltimas = 32;

struct Cuenta {
    int terminadas = 0;
    std::vector<Atasco> ultimas;
};

// Built on first use and kept until the process ends; nothing here resets it, so the count runs on
// across scene loads.
Cuenta& Registro() {
    static Cuenta c;
    return c;
}

// The comparison is strict: a phase exactly at its bound is not listed, and one with the infinite
// kSinCota never is.
void SiVencido(std::vector<Atasco>& v, Atasco a) {
    if (a.segundos > a.cota) v.push_back(std::move(a));
}

}  // namespace

// Infinity is tested first because lround has no meaningful result for it. Both figures are
// rounded separately, so 60.4 s against a bound of 60 reads "for 60 s (bound 60 s)".
std::string Atasco::Texto() const {
    return tipo + " " + nombre + " in " + fase + " for " + std::to_string(std::lround(segundos)) + " s (bound " +
           (std::isfinite(cota) ? std::to_string(std::lround(cota)) + " s" : std::string("none")) + ")";
}

Informe Consultar() {
    Informe r;
    for (const NPC* g : NPC::Activos()) SiVencido(r.ahora, g->Situacion());
    if (const Lavanderia* lav = Lavanderia::Inst)
        for (const RobotLav* robot : lav->Empleados)
            if (robot && robot->gameObject().activeInHierarchy()) SiVencido(r.ahora, robot->Situacion());
    if (const GestorNave* n = GestorNave::Inst)
        for (Atasco& a : n->SituacionNaves()) SiVencido(r.ahora, std::move(a));
    r.terminadas = Registro().terminadas;
    r.ultimas = Registro().ultimas;
    return r;
}

// The count keeps growing while the list drops its oldest entry: after 33 calls terminadas is 33
// and ultimas holds calls 2 to 33.
void Terminada(const Atasco& a) {
    Cuenta& c = Registro();
    ++c.terminadas;
    c.ultimas.push_back(a);
    if (c.ultimas.size() > kUltimas) c.ultimas.erase(c.ultimas.begin());
    Log::Warn("ended by its bound: " + a.Texto());
}

// The floor of 1 keeps the first product in CotaEspera from falling to zero, whatever parking and
// air come to.
int MaxHuespedes() {
    const Jardin* j = Jardin::Inst;
    const int parking = j && !j->NivelAreas.empty() ? Jardin::kPlazasIniciales + Jardin::kPlazasPorNivel * j->NivelAreas[0]
                                                    : Jardin::kPlazasIniciales;
    const int aire = GeneradorAire::Inst ? GeneradorAire::Inst->MaxO2 : 0;
    return std::max({parking, aire, 1});
}

double CotaEspera() {
    double estancia = 0;
    if (const Inventario* inv = Inventario::Inst)
        for (const TiposMueble& t : inv->ListaTiposMueble)
            for (const ClaseMueble& c : t.ListaClaseMueble) estancia = std::max(estancia, double(t.Tiempo * c.ReduccionTiempo));
    if (const Recibidor* rec = Recibidor::Inst) {
        for (float s : rec->Time) estancia = std::max(estancia, double(s));
        estancia = std::max(estancia, double(rec->TiempoMostrador));
    }
    if (const Spa* spa = Spa::Inst)
        for (int s : spa->TiempoSegundos) estancia = std::max(estancia, double(s));
    // A table stay has two timed parts in a row, so they are added before the comparison; the size
    // test guards the second index.
    if (const Restaurante* r = Restaurante::Inst; r && r->Tiempos.size() > 1)
        estancia = std::max(estancia, double(r->Tiempos[0] + r->Tiempos[1]));
    // Cleaning steps follow one another, so they add up, unlike the stays above, of which only the
    // longest counts.
    double limpieza = 0;
    if (const Lavanderia* lav = Lavanderia::Inst)
        for (float s : lav->Tiempos) limpieza += s;
    // A room may also wait for every other room to be cleaned first, by one robot walking there and back.
    size_t habitaciones = 0;
    if (const GestorHabitaciones* h = GestorHabitaciones::Inst)
        for (const Habitacion* room : h->ListaHabitaciones) habitaciones += room && room->NivelHabitacion > 0 ? 1 : 0;
    // With 4 guests, a longest stay of 60 s and 30 s of cleaning, the first figure is 4 × (60 +
    // 42.9 + 30), about 531 s. Five open rooms give 5 × (30 + 85.7), about 579 s, so the rooms
    // decide.
    return std::max(MaxHuespedes() * (estancia + kPaseoMasLargo + limpieza),
                    static_cast<double>(habitaciones) * (limpieza + 2 * kPaseoMasLargo));
}

}  // namespace fases
}  // namespace nebula
