/*
 * Checks a running game for contradictions: between memory and the store, between gold and
 * payments, and between the states on either side of a relaunch. Each check in the table of
 * Invariantes() reads a Vista filled by its caller and appends sentences to a list. LeerMemoria is
 * the common base: it pairs live values with their saved keys for the range check, the comparison
 * with the store and the photos of TomarFoto. Components are reached through their Inst pointers,
 * and one that is null is passed over rather than reported. CambiaAlArrancar decides which
 * differences a relaunch may cause.
 */
#include "autoplay/Invariantes.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "areas/AreaMejorable.h"
#include "areas/GestorHabitaciones.h"
#include "areas/GestorLogros.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"

namespace nebula::autoplay {
namespace {

// Nine significant digits tell any two floats apart, so a message about two unequal gold values
// does not show the same number twice.
std::string Numero(double x) {
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", x);
    return b;
}

// Text is quoted so that a saved "5" can be told from the number 5 in a message.
std::string Texto(const Store::Entry& e) {
    switch (e.type) {
        case Store::Type::Int: return std::to_string(e.i);
        case Store::Type::Float: return Numero(e.f);
        case Store::Type::Text: return "\"" + e.s + "\"";
    }
    return "";
}

// The type counts as part of the value: an Int 1 and a Float 1 differ. Two NaNs are taken as
// equal, or an unchanged NaN would be reported as changed by the relaunch.
bool Iguales(const Store::Entry& a, const Store::Entry& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case Store::Type::Int: return a.i == b.i;
        case Store::Type::Float: return a.f == b.f || (std::isnan(a.f) && std::isnan(b.f));
        case Store::Type::Text: return a.s == b.s;
    }
    return false;
}

// Meant for Int and Float entries; ClavesEnRango drops Text before it calls this.
double Numerico(const Store::Entry& e) { return e.type == Store::Type::Int ? double(e.i) : double(e.f); }

// What an unsaved key reads as: the store's default for every saved number is 0.
double Guardado(Store& s, const std::string& clave, bool& falta) {
    const auto e = s.Find(clave);
    // falta only shapes the message. A missing key whose value in memory is 0 still compares
    // equal.
    falta = !e;
    return e ? Numerico(*e) : 0.0;
}

// The office's own cap applies while there is an office; otherwise the catalogue's general one
// does.
double TopeOro() { return Oficina::Inst ? static_cast<double>(Oficina::Inst->MaxMoney) : keys::kGoldCap; }

// ---- the rows ----

void SinExcepciones(const Vista& v, std::vector<std::string>& f) {
    for (const std::string& l : v.fallosLog) f.push_back(l);
}

// At most one message a key: the catalogue comes first, then the type, then the range, because
// each test relies on the one before.
void ClavesEnRango(const Vista& v, std::vector<std::string>& f) {
    for (const Store::Entry& e : v.store->Dump()) {
        const std::optional<KeyRule> r = keys::Rule(e.key);
        if (!r) {
            f.push_back("saved key " + e.key + " = " + Texto(e) + " is not in the key catalogue");
            continue;
        }
        if (r->type != e.type) {
            f.push_back("saved key " + e.key + " = " + Texto(e) + " has the wrong type");
            continue;
        }
        if (e.type == Store::Type::Text) continue;
        const double x = Numerico(e);
        // The finite test is needed on its own, since NaN compares false with both bounds and
        // would pass as in range.
        if (!std::isfinite(x) || x < r->min || x > r->max)
            f.push_back("saved " + e.key + " = " + Texto(e) + " is outside " + Numero(r->min) + " … " + Numero(r->max));
    }
}

// The first reason that applies is the only one given for a value. The component's cap comes last,
// so it is reported only for a value the catalogue's range allows or does not cover.
void CuentasEnRango(const Vista&, std::vector<std::string>& f) {
    for (const EnMemoria& m : LeerMemoria()) {
        const std::optional<KeyRule> r = keys::Rule(m.clave);
        const std::string que = m.clave + " in memory is " + Numero(m.valor);
        if (!std::isfinite(m.valor)) f.push_back(que + ", not a number");
        else if (m.existencias && m.valor < 0) f.push_back(que + ", below 0");
        else if (r && (m.valor < r->min || m.valor > r->max))
            f.push_back(que + ", outside " + Numero(r->min) + " … " + Numero(r->max));
        else if (m.conTope && m.valor > m.tope) f.push_back(que + ", beyond its cap " + Numero(m.tope));
    }
    // The loose stock is tested apart because LeerMemoria adds the pieces standing in rooms: a
    // stock of −1 with 2 pieces placed reads as 1 there and looks fine.
    if (const Inventario* inv = Inventario::Inst)
        for (size_t t = 0; t < inv->ListaTiposMueble.size(); ++t)
            for (size_t c = 0; c < inv->ListaTiposMueble[t].ListaClaseMueble.size(); ++c)
                if (const int n = inv->ListaTiposMueble[t].ListaClaseMueble[c].CantidadInventario; n < 0)
                    f.push_back("the stock of furniture " + std::to_string(t) + "." + std::to_string(c) + " is " +
                                std::to_string(n));
}

// Tighter than the catalogue's range when the office's cap is lower: the limit is the cap that
// holds at this moment.
void OroEnTope(const Vista&, std::vector<std::string>& f) {
    if (!Inventario::Inst) return;
    const double oro = Inventario::Inst->Dinero;
    if (!std::isfinite(oro) || oro < 0 || oro > TopeOro())
        f.push_back("gold " + Numero(oro) + " is outside 0 … " + Numero(TopeOro()));
}

// Compared exactly, with no tolerance, so a value changed in memory must have reached the store by
// the time this runs.
void GuardadoIgualMemoria(const Vista& v, std::vector<std::string>& f) {
    for (const EnMemoria& m : LeerMemoria()) {
        bool falta = false;
        const double s = Guardado(*v.store, m.clave, falta);
        if (s != m.valor)
            f.push_back(m.clave + " is " + Numero(m.valor) + " in memory but " + (falta ? "not saved" : "saved as " + Numero(s)));
    }
}

// The autoplayer's per-frame gold check: a frame changes the gold by what the guests paid in it,
// unless the office's cap held it back. A frame with touches in it is the player's (a tap may buy
// or collect); an advert's reward arrives between frames, from the advert service.
void OroSoloPorPagos(const Vista& v, std::vector<std::string>& f) {
    if (v.entrada) return;
    const double d = v.oroDespues - v.oroAntes;
    // At the cap a gain smaller than the payment is expected: with a cap of 1000, gold going from
    // 980 to 1000 on a payment of 50 passes. A gain larger than the payment is still reported.
    const bool tope = v.oroDespues >= TopeOro() - 0.5 && d < v.pagado;
    // Gold is a float: a sum can be off by the spacing of floats at its size.
    const double ulp = std::nextafter(static_cast<float>(v.oroDespues), std::numeric_limits<float>::infinity()) -
                       static_cast<float>(v.oroDespues);
    // The slack is a thousandth of the payment, at least 0.001, plus two float steps. Around 20
    // million gold a step is 2, so 4 is allowed there; for small sums the first part decides.
    if (!tope && std::abs(d - v.pagado) > 1e-3 * std::max(1.0, v.pagado) + 2 * ulp)
        f.push_back("a frame with no touch changed the gold from " + Numero(v.oroAntes) + " to " + Numero(v.oroDespues) +
                    " while the guests paid " + Numero(v.pagado));
}

void LibroCuadra(const Vista& v, std::vector<std::string>& f) {
    if (!v.libro) return;
    // Relative slack for sums added up in two places: at 50000 paid they may differ by 5. Below a
    // total of 1 it stays at 0.0001.
    if (std::abs(v.cobrado - v.libro->pagos) > 1e-4 * std::max(1.0, v.libro->pagos))
        f.push_back("the hotel's tally paid " + Numero(v.cobrado) + " since the launch, the guests' progress counts " +
                    Numero(v.libro->pagos));
}

// Stuck entity: no guest, robot or ship beyond its phase's bound, and none whose phase had to be ended
// by it (that ending is a safety net: it keeps the hotel going, but the fault it hides is a finding);
// and no guest in one state longer than the books' bound, which holds whatever the phases say.
void EntidadAtascada(const Vista& v, std::vector<std::string>& f) {
    if (!v.libro) return;
    // The books word these findings themselves; they are passed on as they are.
    for (const std::string& s : v.libro->Atascos()) f.push_back(s);
    const double cota = libro::Cota();
    if (v.libro->maxEnEstado > cota)
        f.push_back("a guest stood " + Numero(std::round(v.libro->maxEnEstado)) + " s in one state (bound " +
                    Numero(std::round(cota)) + " s): " + v.libro->peorEstado);
}

// Needs both photos set. Three passes follow: saved values lost or changed, saved values that are
// new, then values in memory. Each first leaves out the keys a start may change.
void RelanzarConserva(const Vista& v, std::vector<std::string>& f) {
    const Foto& a = *v.antes;
    const Foto& d = *v.despues;
    for (const auto& [clave, e] : a.guardado) {
        if (CambiaAlArrancar(clave, a, d)) continue;
        auto it = d.guardado.find(clave);
        if (it == d.guardado.end()) f.push_back("saved " + clave + " = " + Texto(e) + " is gone after the relaunch");
        else if (!Iguales(e, it->second))
            f.push_back("saved " + clave + " was " + Texto(e) + " at the quit and is " + Texto(it->second) + " after the start");
    }
    // The pass above walks only the old keys, so a key that exists only after the start has to be
    // looked for from this side.
    for (const auto& [clave, e] : d.guardado)
        if (!CambiaAlArrancar(clave, a, d) && !a.guardado.count(clave))
            f.push_back("saved " + clave + " = " + Texto(e) + " appeared at the start");
    // Memory is keyed by the same names as the store, so the same exceptions apply. Values must
    // match exactly.
    for (const auto& [clave, x] : a.memoria) {
        if (CambiaAlArrancar(clave, a, d)) continue;
        auto it = d.memoria.find(clave);
        if (it == d.memoria.end()) f.push_back(clave + " (" + Numero(x) + " before the quit) is not in memory after the start");
        else if (it->second != x)
            f.push_back(clave + " was " + Numero(x) + " in memory before the quit and is " + Numero(it->second) +
                        " after the start");
    }
}

}  // namespace

std::vector<EnMemoria> LeerMemoria() {
    std::vector<EnMemoria> m;
    // For values with no cap of their own. The braces fill EnMemoria by position, and its last two
    // fields are both bool, so a swap would still compile.
    auto poner = [&m](std::string clave, double valor, bool existencias = false) {
        m.push_back({std::move(clave), valor, 0, false, existencias});
    };
    // Capped values are also counts, so both flags are set and CuentasEnRango tests them against 0
    // as well.
    auto conTope = [&m](std::string clave, double valor, double tope) {
        m.push_back({std::move(clave), valor, tope, true, true});
    };
    if (const Inventario* inv = Inventario::Inst) {
        // Gold is not marked as a count; OroEnTope tests it against 0 and the cap.
        poner(keys::kDinero, inv->Dinero);
        poner(keys::kGemas, inv->Gemas, true);
        poner(keys::kMadera, inv->Madera, true);
        for (size_t i = 0; i < inv->Minerales.size(); ++i) poner(keys::Mineral(int(i)), inv->Minerales[i], true);
        for (size_t i = 0; i < inv->Plantas.size(); ++i) poner(keys::Planta(int(i)), inv->Plantas[i], true);
        for (size_t i = 0; i < inv->ListaTiposPlantas.size(); ++i)
            poner(keys::Semilla(int(i)), inv->ListaTiposPlantas[i].CantidadInventarioSemillas, true);
        // The saved furniture count is every piece owned: the stock and the pieces in the rooms.
        for (size_t t = 0; t < inv->ListaTiposMueble.size(); ++t)
            for (size_t c = 0; c < inv->ListaTiposMueble[t].ListaClaseMueble.size(); ++c) {
                // A room's slot counts only below its level: at level 3 slots 0 to 2 do, and
                // whatever slot 3 holds is ignored. With 4 in stock and this class in the slot of
                // 2 rooms, the value to match is 6.
                int enSalas = 0;
                if (const GestorHabitaciones* gh = GestorHabitaciones::Inst)
                    for (const Habitacion* h : gh->ListaHabitaciones)
                        if (static_cast<int>(t) < h->NivelHabitacion && t < h->ListaMuebles.size() &&
                            h->ListaMuebles[t] == static_cast<int>(c))
                            ++enSalas;
                poner(keys::Mueble(int(t), int(c)), inv->ListaTiposMueble[t].ListaClaseMueble[c].CantidadInventario + enSalas,
                      true);
            }
    }
    if (const GestorHabitaciones* gh = GestorHabitaciones::Inst)
        for (const Habitacion* h : gh->ListaHabitaciones) {
            poner(keys::Habitacion(h->IDHabitacion), h->NivelHabitacion);
            // Same bound as in the furniture count, so both agree on which slots are in use. The
            // size test guards a list shorter than the level.
            for (int s = 0; s < h->NivelHabitacion && static_cast<size_t>(s) < h->ListaMuebles.size(); ++s)
                poner(keys::HabitacionSlot(h->IDHabitacion, s), h->ListaMuebles[static_cast<size_t>(s)]);
        }
    // Each area gives two series, NivelAreas and Lvl, with keys built from its Texto and the
    // position.
    for (const AreaMejorable* a : AreaMejorable::Todas()) {
        for (size_t e = 0; e < a->NivelAreas.size(); ++e) poner(keys::AreaLevel(a->Texto, int(e)), a->NivelAreas[e]);
        for (size_t e = 0; e < a->Lvl.size(); ++e) poner(keys::AreaPaid(a->Texto, int(e)), a->Lvl[e]);
    }
    if (const GestorLogros* gl = GestorLogros::Inst)
        for (size_t i = 0; i < gl->Logros.size(); ++i) poner(keys::Logro(int(i)), gl->Logros[i]);
    // The reception's count has no cap of its own, unlike the three after it.
    if (Recibidor::Inst) poner(keys::kAtendidosRec, Recibidor::Inst->Atendidos, true);
    if (Restaurante::Inst) conTope(keys::kAtendidosRest, Restaurante::Inst->Atendidos, Restaurante::kMaxAtendidos);
    if (Spa::Inst) conTope(keys::kAtendidosSpa, Spa::Inst->Atendidos, Spa::kMaxAtendidos);
    if (Lavanderia::Inst) conTope(keys::kAtendidosLav, Lavanderia::Inst->Atendidos, Lavanderia::kMaxAtendidos);
    return m;
}

// Two photos are comparable only if both were taken with the same components alive: a value
// missing from the later one is reported as lost.
Foto TomarFoto(Store& store) {
    Foto f;
    for (const EnMemoria& m : LeerMemoria()) f.memoria[m.clave] = m.valor;
    // The entry is moved only after the map has copied its key, so reading e.key on the left is
    // sound.
    for (Store::Entry& e : store.Dump()) f.guardado[e.key] = std::move(e);
    return f;
}

const std::vector<Invariante>& Invariantes() {
    using C = Cuando;
    // The middle column also says which part of Vista a check reads: the gold and touch fields for
    // CadaFrame, both photos for TrasRelanzar, the store, books and log for CadaMinuto. Built once
    // and returned by reference.
    static const std::vector<Invariante> tabla{
        {"no exception", C::CadaMinuto, SinExcepciones},
        {"saved keys in the catalogue and in range", C::CadaMinuto, ClavesEnRango},
        {"counts in range", C::CadaMinuto, CuentasEnRango},
        {"gold within 0 … cap", C::CadaMinuto, OroEnTope},
        {"saved equals memory", C::CadaMinuto, GuardadoIgualMemoria},
        {"books: tally equals the guests' payments", C::CadaMinuto, LibroCuadra},
        {"stuck entity", C::CadaMinuto, EntidadAtascada},
        {"gold moves only with the guests' payments", C::CadaFrame, OroSoloPorPagos},
        {"a relaunch keeps what was saved", C::TrasRelanzar, RelanzarConserva},
    };
    return tabla;
}

const std::vector<CambioDelArranque>& CambiosDelArranque() {
    // A null second field excuses the key's change on any start. The last row is conditional: a
    // changed key beginning with Tienda is still reported when the saved kFechaCambio stayed the
    // same.
    static const std::vector<CambioDelArranque> tabla{
        {keys::kFechaVieja, nullptr,
         "the moment the game was last seen: each start writes it, so the next one can count the time away"},
        {keys::kReclamadoDia, nullptr, "set back to 0 by a start on a new day while gifts remain: that day's gift is to claim"},
        {keys::kFechaCambio, nullptr, "the shop's next change of offers, moved on by a start after the last one was due"},
        {"Tienda*", keys::kFechaCambio, "the shop's six offers, drawn afresh by that same start"},
    };
    return tabla;
}

bool CambiaAlArrancar(const std::string& clave, const Foto& antes, const Foto& despues) {
    // A pattern ending in '*' is compared without the star, so "Tienda*" looks at the first six
    // characters; others must match the whole key.
    auto es = [&clave](std::string_view p) {
        return !p.empty() && p.back() == '*' ? clave.compare(0, p.size() - 1, p.substr(0, p.size() - 1)) == 0 : clave == p;
    };
    // Appearing or vanishing counts as a change, absence on both sides does not. Only saved values
    // are consulted, also when the key asked about comes from memory.
    auto cambio = [&](const std::string& k) {
        auto a = antes.guardado.find(k), d = despues.guardado.find(k);
        const bool estaba = a != antes.guardado.end(), esta = d != despues.guardado.end();
        if (!estaba || !esta) return estaba != esta;
        return !Iguales(a->second, d->second);
    };
    // One matching row is enough, and its condition is looked up only once the key fits.
    for (const CambioDelArranque& c : CambiosDelArranque())
        if (es(c.prefijo) && (!c.con || cambio(c.con))) return true;
    return false;
}

}  // namespace nebula::autoplay
