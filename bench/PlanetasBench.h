#pragma once
// The two mini-games at their busiest, for the headless and the drawn benchmarks: the digging grid just
// built on a five-layer planet (every cell of every layer present), and the crystal field with every
// pooled crystal and bomb in play, a long trail, and the drill steered by a held finger.
#include <string>

#include "areas/Naves.h"
#include "core/UI.h"
#include "driver/HotelCompleto.h"
#include "inventory/Inventario.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/Planetas.h"
#include "planets/Taladro.h"
#include "startup/WroldTimeAPI.h"

namespace nebula::bench {

inline void Viajar(test::PartidaHeadless& p, bool semillas, int planeta) {
    Engine& e = p.app.engine();
    WroldTimeAPI::Inst->Semilla = WroldTimeAPI::Inst->Taladro = true;
    Inventario::Inst->PonerDinero(10000);
    Naves::Inst->NivelAreas[0] = 4;
    Planetas* pl = e.FindComponent<Planetas>();
    pl->Abrir();
    if (semillas) pl->Semillas();
    else pl->Minar();
    pl->IrPlaneta(planeta);
    for (int i = 0; i < 100; ++i) p.Paso();
}

// Returns a text naming what is missing, empty when the grid is full.
inline std::string GridLleno(test::PartidaHeadless& p) {
    Viajar(p, true, 4);
    GeneradorGrid* g = GeneradorGrid::Inst;
    if (!g || g->Fin || g->Grid.size() != 5) return "the digging grid did not start on planet 4";
    return {};
}

// Every crystal and bomb of the pools placed in a spread over the field, held still so the count stays;
// the trail kept at `piezas` pieces.
inline std::string CampoLleno(test::PartidaHeadless& p, int piezas) {
    Viajar(p, false, 4);
    GeneradorCristales* g = GeneradorCristales::Inst;
    if (!g || !g->Tala || g->Tala->Fin) return "the crystal field did not start on planet 4";
    Engine& e = p.app.engine();
    g->FrecuenciaBomba = {1000, 1000};
    for (auto& f : g->FrecuenciaCristales) f = {1000, 1000};
    g->Empezar();
    g->BatSeg = 1000000;  // the run goes on for the whole measurement
    e.input.Press(0, {900, 300});
    int n = 0;
    auto colocar = [&](GameObject* o) {
        if (!o) return;
        auto* rt = o->GetComponent<RectTransform>();
        // A spread away from the drill, so no contact ends a crystal or a bomb.
        rt->anchoredPosition = {-400.0f + 80.0f * static_cast<float>(n % 11), -330.0f + 45.0f * static_cast<float>(n / 11)};
        ++n;
    };
    for (int id = 0; id < 10; ++id)
        for (int k = 0; k < GeneradorCristales::kPorCristal; ++k) {
            GameObject* o = g->GetObject(id);
            colocar(o);
            if (auto* c = o ? o->GetComponent<Cristal>() : nullptr) g->CristalesJuego.push_back(c);
        }
    for (int k = 0; k < GeneradorCristales::kBombas; ++k) {
        GameObject* o = g->GetBomba();
        colocar(o);
        if (auto* b = o ? o->GetComponent<Bomba>() : nullptr) g->BombaJuego.push_back(b);
    }
    // Held still, the trail piles up; its pieces are then laid out as a trail that has risen.
    g->VelocidadVertical = 0;
    for (int i = 0; i < 10 * piezas && static_cast<int>(g->Tala->Rastro.size()) < piezas; ++i) p.Paso();
    g->Tala->AcabarRastro();
    g->Tala->anim->SetActive(true);  // the model stays drawn
    const Vec2 base = g->TalaRect->anchoredPosition;
    float y = base.y;
    for (auto& rt : g->Tala->Rastro)
        if (rt) rt->anchoredPosition = {base.x, y += 2.5f};
    return static_cast<int>(g->Tala->Rastro.size()) < piezas ? "the trail did not grow" : "";
}

}  // namespace nebula::bench
