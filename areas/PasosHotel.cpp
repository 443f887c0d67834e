/*
 * Gathers the hotel's purchasable steps by asking each area for its current price or offer; an
 * empty answer means nothing to buy, so no entry is made. Each entry pairs a snapshot of label,
 * price and shortage with a closure that calls the area's own purchase method. The snapshot goes
 * stale once something is bought, so callers should build the list again after a purchase.
 */
#include "areas/PasosHotel.h"

#include "areas/AreaMejorable.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "inventory/Inventario.h"

namespace nebula {

std::vector<PasoHotel> PasosDelHotel() {
    std::vector<PasoHotel> pasos;
    // Without an inventory the list is empty, even if areas exist.
    if (!Inventario::Inst) return pasos;
    if (GestorHabitaciones* gh = GestorHabitaciones::Inst) {
        for (size_t i = 0; i < gh->ListaHabitaciones.size(); ++i) {
            Habitacion* h = gh->ListaHabitaciones[i];
            const std::optional<float> precio = h->PrecioSiguiente();
            if (!precio) continue;
            PasoHotel p;
            p.nombre = "room " + std::to_string(i);
            p.oro = *precio;
            // Level 0 is a room not yet opened, which is bought through Restaurar. From level 1 on
            // the step is an upgrade and the label names the level to be reached: a room at level
            // 1 reads "level 2".
            if (h->NivelHabitacion == 0) {
                p.tipo = PasoHotel::Tipo::AbrirHabitacion;
                p.comprar = [h] { h->Restaurar(); };
            } else {
                p.tipo = PasoHotel::Tipo::MejorarHabitacion;
                p.comprar = [h] { h->MejorarHabitacion(); };
                p.nombre += " level " + std::to_string(h->NivelHabitacion + 1);
            }
            pasos.push_back(std::move(p));
        }
    }
    for (AreaMejorable* a : AreaMejorable::Todas()) {
        for (size_t e = 0; e < a->areas.size(); ++e) {
            const int i = static_cast<int>(e);
            // Elements that PorFila rejects get no entry from this loop.
            if (!a->PorFila(i)) continue;
            const std::optional<Oferta> o = a->Ofrece(i);
            if (!o) continue;
            PasoHotel p;
            // Captures the pointer and index by value because the loop variables are gone when the
            // button runs it. The area must outlive the list.
            p.comprar = [a, i] { a->Comprar(i); };
            p.nombre = a->Texto + "[" + std::to_string(i) + "] level " + std::to_string(o->nivel + 1);
            // With one instalment paid the label ends in "part 2"; the final payment has no part
            // number.
            if (!o->PagoFinal()) p.nombre += " part " + std::to_string(o->pagadas + 1);
            p.oro = o->oro;
            p.falta = o->QueFalta();
            // Blocked follows from the shortage text alone, so the two cannot disagree. Being
            // short of gold does not count here.
            p.bloqueado = !p.falta.empty();
            pasos.push_back(std::move(p));
        }
    }
    // Casting to the common base lets one loop serve both areas. A missing instance stays null
    // through the cast and is skipped, as is an area already in service.
    for (AreaReparable* r : {static_cast<AreaReparable*>(Restaurante::Inst), static_cast<AreaReparable*>(Spa::Inst)}) {
        if (!r || r->EnServicio()) continue;
        PasoHotel p;
        p.nombre = r->Texto + " repair";
        p.oro = r->PrecioReparar;
        p.comprar = [r] { r->Reparar(); };
        pasos.push_back(std::move(p));
    }
    if (Lavanderia* l = Lavanderia::Inst)
        if (const std::optional<float> precio = l->PrecioTrabajador()) {
            PasoHotel p;
            p.nombre = "Lavanderia worker " + std::to_string(l->NivelAreas[Lavanderia::kTrabajadores] + 1);
            p.oro = *precio;
            p.comprar = [l] { l->MejorarReparacion(); };
            pasos.push_back(std::move(p));
        }
    if (GeneradorAire* g = GeneradorAire::Inst)
        if (const std::optional<float> precio = g->PrecioGenerador()) {
            PasoHotel p;
            // Generators carry their own type, while repairs and laundry workers keep the default,
            // Area.
            p.tipo = PasoHotel::Tipo::ConstruirGenerador;
            p.nombre = "GeneradorAire build " + std::to_string(g->CualMejorar + 1);
            p.oro = *precio;
            p.comprar = [g] { g->AnadirGen(); };
            pasos.push_back(std::move(p));
        }
    return pasos;
}

}  // namespace nebula
