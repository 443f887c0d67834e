/*
 * Runs the upgrade ladder shared by the areas, from saved progress to purchase. CargarNiveles must
 * come first, because the other steps index the level arrays it sizes. RungActual then picks the
 * rung to pay, Ofrece describes that payment without changing anything, and MejorarArea takes it,
 * saves the progress and calls the area's hooks. A registry of live areas lets other code find one
 * by its word.
 */
#include "areas/AreaMejorable.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "areas/MenuArea.h"
#include "core/SavedGame.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {
namespace {

// Built on first use, so an area constructed during static initialisation can already register.
// The pointers are not owned: the constructor adds one and the destructor removes it.
std::vector<AreaMejorable*>& Registry() {
    static std::vector<AreaMejorable*> all;
    return all;
}

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

Coste CosteFinal(const Mejora& m) { return {m.Oro, m.Mineral, m.Vegetales}; }

}  // namespace

AreaMejorable::AreaMejorable(std::string word) : Texto(std::move(word)) { Registry().push_back(this); }

AreaMejorable::~AreaMejorable() { std::erase(Registry(), this); }

const std::vector<AreaMejorable*>& AreaMejorable::Todas() { return Registry(); }

// If two areas share a word, the one created first is returned.
AreaMejorable* AreaMejorable::Buscar(std::string_view word) {
    for (AreaMejorable* a : Registry())
        if (a->Texto == word) return a;
    return nullptr;
}

// Gives -1 for an element without rungs. The index is not checked, so callers must pass an
// existing element.
int AreaMejorable::NivelMaximo(int i) const {
    return static_cast<int>(areas[static_cast<size_t>(i)].mejoras.size()) - 1;
}

void AreaMejorable::CargarNiveles() {
    const size_t n = areas.size();
    NivelAreas.assign(n, 0);
    Lvl.assign(n, 0);
    for (size_t e = 0; e < n; ++e) {
        const int i = static_cast<int>(e);
        const std::string levelKey = keys::AreaLevel(Texto, i);
        const int saved = SavedGame::GetInt(levelKey);
        // With five rungs and the default limits, a saved 7 is read as 4 and a saved -2 as 0. The
        // inner max keeps the bounds in order when there are no rungs, because std::clamp is
        // undefined if its upper bound is below its lower one.
        const int level = std::clamp(saved, NivelMinimo(i), std::max(NivelMinimo(i), NivelMaximo(i)));
        if (level != saved)
            Log::Warn("saved " + levelKey + " = " + std::to_string(saved) + " does not fit the " +
                      std::to_string(areas[e].mejoras.size()) + " rungs of this element; read as " +
                      std::to_string(level));
        // Stored before the instalments are read, because RungActual below looks up this level to
        // find their rung.
        NivelAreas[e] = level;

        const std::string paidKey = keys::AreaPaid(Texto, i);
        const int paid = SavedGame::GetInt(paidKey);
        const Mejora* m = RungActual(i);
        // At the top level there is no rung to pay, so any saved instalments are read as 0.
        const int most = m ? static_cast<int>(m->OroFases.size()) : 0;
        const int fits = std::clamp(paid, 0, most);
        if (fits != paid)
            Log::Warn("saved " + paidKey + " = " + std::to_string(paid) + " instalments, this rung has " +
                      std::to_string(most) + "; read as " + std::to_string(fits));
        Lvl[e] = fits;
    }
}

void AreaMejorable::MostrarModelos() {
    for (size_t e = 0; e < areas.size(); ++e) MostrarModelo(static_cast<int>(e));
}

void AreaMejorable::MostrarModelo(int i) {
    auto& rungs = areas[static_cast<size_t>(i)].mejoras;
    const int shown = RungModelo(NivelAreas[static_cast<size_t>(i)]);
    // A shown rung of -1 equals no index, so every model is hidden.
    for (size_t k = 0; k < rungs.size(); ++k)
        Mostrar(rungs[k].ObjetoMejora.get(), static_cast<int>(k) == shown);
}

// With the default hooks and three rungs, level 0 pays rung 0, level 1 pays rung 1 and level 2 is
// the top, giving nullptr. An area's RungPrecio may map levels differently, so its result is
// checked against the rungs again.
const Mejora* AreaMejorable::RungActual(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= areas.size() || static_cast<size_t>(i) >= NivelAreas.size())
        return nullptr;
    const int level = NivelAreas[static_cast<size_t>(i)];
    if (level >= NivelMaximo(i)) return nullptr;
    const int rung = RungPrecio(level);
    const auto& rungs = areas[static_cast<size_t>(i)].mejoras;
    return rung >= 0 && static_cast<size_t>(rung) < rungs.size() ? &rungs[static_cast<size_t>(rung)] : nullptr;
}

Mejora* AreaMejorable::RungActual(int i) {
    // Casting const away is sound here because this overload is called on a non-const object.
    return const_cast<Mejora*>(static_cast<const AreaMejorable&>(*this).RungActual(i));
}

bool AreaMejorable::Desbloqueado(int i) const {
    const Mejora* m = RungActual(i);
    // Without an inventory the requirement counts as met, although MejorarArea buys nothing in
    // that case.
    return m && (!Inventario::Inst || Inventario::Inst->Requisito(m->Requisito));
}

std::optional<Oferta> AreaMejorable::Ofrece(int i) const {
    const Mejora* m = RungActual(i);
    if (!m) return std::nullopt;
    Oferta o;
    o.elemento = i;
    o.nivel = NivelAreas[static_cast<size_t>(i)];
    o.rung = m;
    o.plazos = static_cast<int>(m->OroFases.size());
    o.pagadas = std::min(Lvl[static_cast<size_t>(i)], o.plazos);
    o.desbloqueado = Desbloqueado(i);
    // An instalment costs gold alone, so the offer returns here with an empty cost list.
    if (!o.PagoFinal()) {
        o.oro = m->OroFases[static_cast<size_t>(o.pagadas)];
        return o;
    }
    o.oro = m->Oro;
    const Inventario* inv = Inventario::Inst;
    // Each vector carries the kind in x and the amount in y, so (3, 60) asks for 60 of kind 3. A
    // kind outside the stock counts as 0 held, which makes the line short whenever it asks for
    // anything.
    auto lineas = [&](const std::vector<Vec2>& lista, const std::vector<int>* stock, bool planta) {
        for (const Vec2& c : lista) {
            LineaCoste l;
            l.planta = planta;
            l.tipo = static_cast<int>(c.x);
            l.necesita = static_cast<int>(c.y);
            l.valido = stock && l.tipo >= 0 && static_cast<size_t>(l.tipo) < stock->size();
            l.tiene = l.valido ? (*stock)[static_cast<size_t>(l.tipo)] : 0;
            o.costes.push_back(l);
        }
    };
    lineas(m->Mineral, inv ? &inv->Minerales : nullptr, false);
    lineas(m->Vegetales, inv ? &inv->Plantas : nullptr, true);
    return o;
}

bool Oferta::Bloqueada() const {
    if (!desbloqueado) return true;
    for (const LineaCoste& l : costes)
        if (l.Corta()) return true;
    return false;
}

std::string Oferta::QueFalta() const {
    std::string f;
    if (!desbloqueado && rung) f = "requirement " + std::to_string(rung->Requisito);
    for (const LineaCoste& l : costes)
        if (l.Corta())
            f += std::string(f.empty() ? "" : ", ") + (l.planta ? "plant " : "mineral ") + std::to_string(l.tipo) + " " +
                 std::to_string(l.tiene) + "/" + std::to_string(l.necesita);
    return f;
}

// Each call makes one payment. On a rung with two instalments, the first two calls raise Lvl from
// 0 to 2 and the third pays the final price, raises the level and resets Lvl to 0. A refusal
// returns before any progress changes or the menu is refreshed.
void AreaMejorable::MejorarArea(int i) {
    Mejora* m = RungActual(i);
    Inventario* inv = Inventario::Inst;
    if (!m || !inv) return;  // no such element, or at its top level: no row offers it
    // A locked rung's button is disabled; a call that arrives anyway is refused like a shortfall.
    if (!inv->Requisito(m->Requisito)) {
        Sonido(sound::kRefused);
        return;
    }
    const size_t e = static_cast<size_t>(i);
    const int n = static_cast<int>(m->OroFases.size());
    const int p = std::min(Lvl[e], n);

    if (p == n) {
        // Checks the whole price before the hook, so that AntesDelPagoFinal does not run for a
        // refused purchase.
        if (!inv->Alcanza(CosteFinal(*m))) {
            Sonido(sound::kRefused);
            DestellarCorto(i);
            return;
        }
        AntesDelPagoFinal(i);
        inv->Gastar(CosteFinal(*m));
        const int level = NivelAreas[e] + 1;
        // Changed before ContarNivel and AlSubirNivel, since the hotel total and effects such as
        // the warehouse caps are computed from this array.
        NivelAreas[e] = level;
        SavedGame::SetInt(keys::AreaLevel(Texto, i), level);
        Lvl[e] = 0;
        SavedGame::SetInt(keys::AreaPaid(Texto, i), 0);
        ContarNivel(i);
        AlSubirNivel(i, level);
        MostrarModelo(i);
        Sonido(sound::kLevelReached);
    } else {
        // Here the spending call is also the test: if it fails, the instalment count stays as it
        // was.
        if (!inv->Gastar(m->OroFases[static_cast<size_t>(p)])) {
            Sonido(sound::kRefused);
            DestellarCorto(i);
            return;
        }
        Lvl[e] = p + 1;
        SavedGame::SetInt(keys::AreaPaid(Texto, i), p + 1);
        Sonido(sound::kInstalmentPaid);
    }
    ActualizarMenu();
}

// The row of element i names what is short: the instalment's price, or the final payment's gold and
// each mineral or plant it lacks.
void AreaMejorable::DestellarCorto(int i) const {
    MenuArea* menu = MenuArea::Inst;
    Efectos* fx = Efectos::Inst;
    const std::optional<Oferta> o = Ofrece(i);
    if (!menu || !fx || !o || static_cast<size_t>(i) >= menu->Botones.size()) return;
    const BotonDesplegable& b = menu->Botones[static_cast<size_t>(i)];
    // Gold is tested separately because the cost lines cover only minerals and plants.
    const bool sinOro = !Inventario::Inst || Inventario::Inst->Dinero < o->oro;
    if (!o->PagoFinal()) {
        fx->Destellar(b.PrecioEtapa);
        return;
    }
    if (sinOro) fx->Destellar(b.PrecioMejora);
    // Cost line k belongs to label k, so the order built by Ofrece, minerals then plants, must
    // match the row. Lines beyond the available labels are skipped.
    for (size_t k = 0; k < o->costes.size() && k < b.Requisito.size(); ++k)
        if (o->costes[k].Corta()) fx->Destellar(b.Requisito[k]);
}

void AreaMejorable::SumarAlHotel() {
    GestorNave* nave = GestorNave::Inst;
    if (!nave) return;
    for (size_t e = 0; e < areas.size(); ++e) {
        const int i = static_cast<int>(e);
        // CuentaEnHotel filters only this per-element registration; the service figures below
        // include every element.
        if (CuentaEnHotel(i)) nave->RegistrarNiveles(NivelAreas[e], NivelMaximo(i));
    }
    nave->RegistrarServicio(ServicioDelHotel(), NivelesTotales(), PeldanosTotales());
}

int AreaMejorable::PeldanosTotales() const {
    int n = 0;
    for (const AreaMejora& a : areas) n += static_cast<int>(a.mejoras.size());
    return n;
}

int AreaMejorable::NivelesTotales() const {
    int n = 0;
    // The second bound makes the total 0 before the levels are loaded.
    for (size_t e = 0; e < areas.size() && e < NivelAreas.size(); ++e) n += NivelAreas[e];
    return n;
}

void AreaMejorable::ContarNivel(int i) {
    // Call it once per level bought, after NivelAreas has changed: it adds one step but passes the
    // new total.
    if (GestorNave::Inst && CuentaEnHotel(i)) GestorNave::Inst->SubirNiveles(1, ServicioDelHotel(), NivelesTotales());
}

void AreaMejorable::Celebrar(size_t k) {
    if (k < Part.size()) Mostrar(Part[k].get(), true);
}

void AreaMejorable::Sonido(int id) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id);
}

void AreaMejorable::ReflectEscalera(Reflector& r, const char* nivel, const char* mejorar) {
    r.Field("Texto", Texto);
    r.Field("areas", areas);
    r.Field(nivel, NivelAreas);
    r.Field("Lvl", Lvl);
    r.Field("Fondos", Fondos);
    r.Field("Logros", Logros);
    r.Field("NumLogros", NumLogros);
    r.Field("Ayuda", Ayuda);
    r.Field("NumAyudas", NumAyudas);
    r.Field("RectificacionCamara", RectificacionCamara);
    r.Field("Zoom", Zoom);
    r.Field("Part", Part);
    r.Method(mejorar, [this](int i) { MejorarArea(i); });
    r.Method("ActualizarMenu", [this] { ActualizarMenu(); });
}

}  // namespace nebula
