// The player's trips to the planets, played with touches: the crystal field's drill is steered under
// the nearest crystal on its way up, away from bombs, and tapped while a big crystal holds it; the
// digging grid is shot spot by spot, row after row, until the seeds are found or the battery is out.
#include <algorithm>
#include <cmath>

#include "areas/AreaMejorable.h"
#include "areas/Almacen.h"
#include "areas/Naves.h"
#include "autoplay/Jugador.h"
#include "core/GameObject.h"
#include "core/Reflect.h"
#include "core/UI.h"
#include "inventory/Inventario.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/Taladro.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "production/Invernadero.h"

namespace nebula::autoplay {
namespace {

constexpr double kPasoJuego = 1.0 / 30;  // the mini-games are played at 30 frames a second
constexpr double kTransicion = 1.6;      // a little over the 1.5 s of each transition
constexpr double kMaxViaje = 240;        // seconds a trip may take before it is given up
constexpr int kRungsAdelante = 3;        // rungs per element whose minerals a trip prospects for

bool Visible(const GameObject* o) { return o && o->activeInHierarchy(); }

Vec2 Centro(const GameObject* o) {
    const auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {-1, -1};
    const Vec2 m = rt->ScreenMin(), s = rt->ScreenSize();
    return {m.x + s.x * 0.5f, m.y + s.y * 0.5f};
}

bool Leer(const std::string& path, bool fallback) {
    try {
        return ReadPath(path).AsBool();
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

int Jugador::PlanetaNecesario(int abiertos) {
    const Inventario* inv = Inventario::Inst;
    if (!inv) return -1;
    // The trip goes where a single planet's minerals finish the due final payment nearest to done.
    // Failing that, it prospects: to the open planet lacked most by the final payments of the rungs
    // each element climbs next (kRungsAdelante of them, the due one included), each kind counted up
    // to the warehouse's cap, so that the late rungs' minerals are gathered while their instalments
    // are paid rather than after.
    const int tope = Almacen::Inst ? Almacen::Inst->MaxMinerales : 0;
    std::vector<int> quiere(inv->Minerales.size(), 0);
    int cerca = -1, menor = 0;
    for (AreaMejorable* a : AreaMejorable::Todas())
        for (size_t e = 0; e < a->areas.size(); ++e) {
            const int i = static_cast<int>(e);
            const auto& rungs = a->areas[e].mejoras;
            const int nivel = a->NivelAreas[e], hasta = std::min(a->NivelMaximo(i), nivel + kRungsAdelante);
            for (int L = nivel; L < hasta; ++L) {
                const int r = a->RungPrecio(L);
                if (r < 0 || static_cast<size_t>(r) >= rungs.size()) continue;
                for (const Vec2& c : rungs[static_cast<size_t>(r)].Mineral) {
                    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
                    if (y > 0 && x >= 0 && static_cast<size_t>(x) < quiere.size()) quiere[static_cast<size_t>(x)] += y;
                }
            }
            const Mejora* m = a->RungActual(i);
            if (!m || a->Lvl[e] < static_cast<int>(m->OroFases.size())) continue;  // no final payment due
            int planeta = -1, total = 0;
            bool unSolo = true;
            for (const Vec2& c : m->Mineral) {
                const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
                if (y <= 0 || x < 0 || static_cast<size_t>(x) >= inv->Minerales.size()) continue;
                const int d = std::max(0, y - inv->Minerales[static_cast<size_t>(x)]);
                if (d == 0) continue;
                if (x / 2 >= abiertos || (planeta >= 0 && planeta != x / 2)) unSolo = false;
                planeta = x / 2;
                total += d;
            }
            if (planeta >= 0 && unSolo && (cerca < 0 || total < menor)) cerca = planeta, menor = total;
        }
    if (cerca >= 0) return cerca;
    // What the coming rungs lack, per open planet (planet p yields minerals 2p and 2p + 1).
    std::vector<int> falta(static_cast<size_t>(std::max(abiertos, 0)), 0);
    for (size_t x = 0; x < quiere.size(); ++x) {
        const int q = tope > 0 ? std::min(quiere[x], tope) : quiere[x];
        if (const size_t p = x / 2; p < falta.size()) falta[p] += std::max(0, q - inv->Minerales[x]);
    }
    int planeta = -1;
    for (size_t p = 0; p < falta.size(); ++p)
        if (falta[p] > 0 && (planeta < 0 || falta[p] > falta[static_cast<size_t>(planeta)])) planeta = static_cast<int>(p);
    return planeta;
}

int Jugador::PlanetaSemillas(int abiertos) const {
    const Inventario* inv = Inventario::Inst;
    if (!inv || abiertos <= 0) return 0;
    // Plants the rungs on offer take, less those in stock, growing or still seeds (planet p hides
    // plant types 2p and 2p + 1): the dig goes where the most is lacking.
    std::vector<int> falta = PlantasReservadas();
    auto quitar = [&](size_t t, int n) {
        if (t < falta.size()) falta[t] -= n;
    };
    for (size_t t = 0; t < inv->Plantas.size(); ++t) quitar(t, inv->Plantas[t]);
    for (size_t t = 0; t < inv->ListaTiposPlantas.size(); ++t) quitar(t, inv->ListaTiposPlantas[t].CantidadInventarioSemillas);
    if (const Invernadero* g = Invernadero::Inst)
        for (const HuecosMacetas& h : g->huecosMacetas)
            if (!h.Vacio) quitar(static_cast<size_t>(h.Tipo), 1);
    int planeta = -1, mayor = 0;
    for (size_t t = 0; t < falta.size(); ++t)
        if (const int p = static_cast<int>(t / 2); p < abiertos && falta[t] > mayor) planeta = p, mayor = falta[t];
    // Else for wood: the farthest open planet up to the third, whose rock the battery still digs through.
    return planeta >= 0 ? planeta : std::min(abiertos - 1, 2);
}

int Jugador::PlanetasAbiertos() const { return Naves::Inst ? Naves::Inst->NivelAreas.at(0) + 1 : 1; }

void Jugador::Tutoria() {
    // The guide's continue button, while its main dialogue is up and takes presses.
    for (int k = 0; k < 12 && Leer("Tutorial.DialogoPrincipal.active", false); ++k) {
        if (!Llamar("Tutorial.FuncionBotonPrincipal")) return;
        Correr(0.6, kPasoJuego);  // presses closer than half a second apart are ignored
    }
}

bool Jugador::Partir(int planeta, bool semillas) {
    CerrarMenus();
    for (int k = 0; k < 120 && Controles::Instance && !Controles::Instance->Moverse; ++k) Frame(kPasoJuego);
    if (!Controles::Instance || !Controles::Instance->Moverse) {
        Nota("the camera was not free to set off for a planet");
        return false;
    }
    const double oro = Inventario::Inst->Dinero;
    if (!partida_.Pulsar("BotonPlanetas")) Llamar("Planetas.Abrir");
    Frame(kPasoJuego);
    partida_.Pulsar(semillas ? "MenuPlaneta/Semillas" : "MenuPlaneta/Minar");
    if (!partida_.Pulsar("MenuPlaneta/BotonesPlanetas/Planeta" + std::to_string(planeta)) ||
        Inventario::Inst->Dinero >= oro) {
        Nota("could not set off for planet " + std::to_string(planeta));
        Llamar("Planetas.Cerrar");
        return false;
    }
    gastoViajes_ += oro - Inventario::Inst->Dinero;
    Correr(kTransicion, kPasoJuego);
    return true;
}

void Jugador::Volver(const std::string& boton) {
    Engine& e = partida_.engine();
    if (e.input.touchCount() > 0) e.input.Release(0, {0, 0});
    if (!partida_.Pulsar(boton)) Nota(boton + " was not there to press");
    Correr(kTransicion, kPasoJuego);
    Tutoria();
}

bool Jugador::Minar(int planeta) {
    if (!Partir(planeta, false)) return true;  // not set off: tried again at a later look
    GeneradorCristales* g = GeneradorCristales::Inst;
    Taladro* drill = Taladro::Inst;
    Engine& e = partida_.engine();
    bool dedo = false;
    int frame = 0;
    const DateTime limite = partida_.Ahora() + TimeSpan::Seconds(kMaxViaje);
    for (; partida_.Ahora() < limite && g && drill; ++frame) {
        if (Visible(g->MenuFinal)) {
            Volver("Mineria/Juego/MenuFinal/Volver");
            ++r_.viajes;
            return true;
        }
        if (drill->Fin || Leer("Tutorial.DialogoPrincipal.active", false)) {
            // Not running, or the guide is speaking: it explains the field first, or the end panel
            // is on its way.
            if (dedo) e.input.Release(0, Centro(&drill->gameObject())), dedo = false;
            Tutoria();
            Frame(kPasoJuego);
            continue;
        }
        const Vec2 d = Centro(&drill->gameObject());
        if (Taladro::CristalGrande) {
            // Held by a big crystal: taps, one every other frame.
            if (dedo) e.input.Release(0, d), dedo = false;
            else if (frame % 2 == 0) e.input.Press(0, d), dedo = true;
            Frame(kPasoJuego);
            continue;
        }
        // The nearest crystal still below the drill, on its way up.
        Vec2 objetivo{-1, -1};
        for (const Ref<Cristal>& c : g->CristalesJuego) {
            if (!c || !Visible(&c->gameObject())) continue;
            const Vec2 p = Centro(&c->gameObject());
            if (p.y <= d.y + 10 && p.y > objetivo.y) objetivo = p;
        }
        float x = objetivo.y >= 0 ? objetivo.x : static_cast<float>(e.screenWidth) * 0.5f;
        for (const Ref<Bomba>& b : g->BombaJuego) {
            if (!b || !Visible(&b->gameObject())) continue;
            const Vec2 p = Centro(&b->gameObject());
            if (p.y <= d.y + 10 && p.y > objetivo.y && std::fabs(p.x - x) < 90) x = p.x + (p.x > x ? -140.0f : 140.0f);
        }
        const Vec2 dedoEn{std::clamp(x, 40.0f, static_cast<float>(e.screenWidth) - 40.0f), d.y};
        if (!dedo) e.input.Press(0, dedoEn), dedo = true;
        else e.input.Move(0, dedoEn);
        Frame(kPasoJuego);
    }
    // Never started, or never ended: leave as the end panel's button would.
    if (e.input.touchCount() > 0) e.input.Release(0, {0, 0});
    Nota("the crystal field on planet " + std::to_string(planeta) + " did not end; left it");
    Llamar("GeneradorCristales.Fin");
    Correr(kTransicion, kPasoJuego);
    return false;
}

bool Jugador::Excavar(int planeta) {
    if (!Partir(planeta, true)) return true;
    GeneradorGrid* g = GeneradorGrid::Inst;
    Engine& e = partida_.engine();
    std::vector<Vec2> puntos;
    size_t siguiente = 0;
    const DateTime limite = partida_.Ahora() + TimeSpan::Seconds(kMaxViaje);
    bool recarga = false;
    while (partida_.Ahora() < limite && g) {
        if (Visible(g->MenuFinal) && !recarga && Visible(g->BotonAd)) {
            // Out of battery with seeds still hidden: an advert refills it once.
            recarga = true;
            if (partida_.Pulsar("Expedicion/Excavacion/Juego/MenuFinal/Soporte/BotonAd")) ++anuncios_;
            Correr(0.5, kPasoJuego);
            continue;
        }
        if (Visible(g->MenuFinal)) {
            Volver("Excavacion/Juego/MenuFinal/Volver");
            ++r_.viajes;
            return true;
        }
        if (g->Fin || g->Bateria <= 0 || Leer("Tutorial.DialogoPrincipal.active", false)) {
            // Blocked until the guide has spoken, or out of battery until the end panel shows.
            Tutoria();
            Frame(kPasoJuego);
            continue;
        }
        if (puntos.empty() && !g->Grid.empty()) {
            // Every spot of the top layer, row after row: the layers below sit under the same spots.
            for (const auto& fila : g->Grid.front())
                for (const Casilla& c : fila)
                    if (c.CasillaObj) puntos.push_back(Centro(c.CasillaObj.get()));
        }
        if (puntos.empty()) {
            Frame(kPasoJuego);
            continue;
        }
        const Vec2 p = puntos[siguiente++ % puntos.size()];
        e.input.Press(0, p);
        Frame(kPasoJuego);
        e.input.Release(0, p);
        Correr(0.3, kPasoJuego);
    }
    Nota("the digging grid on planet " + std::to_string(planeta) + " did not end; left it");
    Llamar("GeneradorGrid.ReclamarYa");
    Correr(kTransicion, kPasoJuego);
    return false;
}

void Jugador::Viajar() {
    if (viajesSesion_ >= kViajesPorSesion || !viajesPosibles_) return;
    const Inventario* inv = Inventario::Inst;
    auto precio = [](int p) { return ReadPath("Planetas.Dinero[" + std::to_string(p) + "]").AsDouble(); };
    const int abiertos = std::min(PlanetasAbiertos(), 5);
    // Seeds first, once a session, when the greenhouse has pots to fill and nothing to fill them
    // with: plants are wood and generator payments, and minerals would otherwise take every trip.
    int semillas = 0;
    for (const InfoPlanta& p : inv->ListaTiposPlantas) semillas += p.CantidadInventarioSemillas;
    const Invernadero* g = Invernadero::Inst;
    const int planeta = PlanetaSemillas(abiertos);
    if (!semillasSesion_ && g && semillas == 0 && !g->MacetasLibres.empty() && inv->Dinero >= precio(planeta)) {
        ++viajesSesion_;
        semillasSesion_ = true;
        if (!Excavar(planeta)) viajesPosibles_ = false;
        return;
    }
    const int mineral = PlanetaNecesario(abiertos);
    if (mineral >= 0 && inv->Dinero >= precio(mineral)) {
        ++viajesSesion_;
        if (!Minar(mineral)) viajesPosibles_ = false;
    }
}

}  // namespace nebula::autoplay
