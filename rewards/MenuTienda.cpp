#include "rewards/MenuTienda.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory/MenuInventario.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "production/Tiempos.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuTienda, Inst)

namespace {

// In milliseconds: 43,200 seconds become 43,200,000.
constexpr TimeSpan kMedioDia = TimeSpan{MenuTienda::kSegundosCambio * 1000LL};
// A draw that cannot find a new offer in this many tries gives up (only data with fewer than
// seven offerable pieces could get there).
constexpr int kIntentos = 10000;

// Trusted time; before the start-up component has run (a scene started on its own) that is the
// device's time, as it is before the network answers.
DateTime Ahora(const Engine& e) {
    if (WroldTimeAPI::Inst) return WroldTimeAPI::Inst->SacarTiempoActual();
    return e.platform && e.platform->clock ? e.platform->clock->Now() : DateTime{};
}

DateTime Mediodia(DateTime now) { return now.Date() + TimeSpan::Hours(12); }

// The saved form, which LeerOferta must be able to read back: type 2, class 3 is "2-3".
std::string Texto(const MenuTienda::Oferta& o) { return std::to_string(o[0]) + "-" + std::to_string(o[1]); }

}  // namespace

// The test is strict: 09:15 gives 12:00, 13:30 gives the coming midnight, and exactly 12:00:00
// still gives 12:00 itself, a wait of zero.
DateTime MenuTienda::SiguienteCambio(DateTime now) {
    const DateTime noon = Mediodia(now);
    return now > noon ? now.Date() + TimeSpan::Hours(24) : noon;
}

// Goes by the hour alone: 11:59 gives 12:00, while 12:00 sharp already gives midnight. The result
// lies ahead of now, which Start relies on.
DateTime MenuTienda::PrimerCambio(DateTime now) {
    return now.Parts().hour <= 11 ? Mediodia(now) : now.Date() + TimeSpan::Hours(24);
}

// "2-3" gives {2, 3}. It checks only the form; whether such a piece exists and is for sale is for
// Valida to say.
std::optional<MenuTienda::Oferta> MenuTienda::LeerOferta(const std::string& text) {
    const auto piezas = keys::SplitCompound(text);
    if (piezas.size() != 2) return std::nullopt;
    const auto t = tiempos::Entero(piezas[0]), c = tiempos::Entero(piezas[1]);
    if (!t || !c) return std::nullopt;
    return Oferta{*t, *c};
}

// ---------------------------------------------------------------- the offers

bool MenuTienda::Valida(const Oferta& o) const {
    // Without the inventory nothing can be checked, so every offer counts as invalid, and neither
    // Mostrar nor CobroMueble touches it.
    const Inventario* inv = Inventario::Inst;
    if (!inv || o[0] < 0 || o[0] >= static_cast<int>(inv->ListaTiposMueble.size())) return false;
    // Class 0 is the basic piece every room starts with; it is never sold.
    return o[1] >= 1 && o[1] < static_cast<int>(inv->ListaTiposMueble[static_cast<size_t>(o[0])].ListaClaseMueble.size());
}

// Draws until it finds a pair that no slot holds, then stores and saves it. If it gives up, the
// slot and its saved text stay as they were.
void MenuTienda::SortearOferta(int i) {
    const Inventario* inv = Inventario::Inst;
    if (!inv || inv->ListaTiposMueble.empty()) return;
    const int tipos = static_cast<int>(inv->ListaTiposMueble.size());
    const int clases = static_cast<int>(inv->ListaTiposMueble[0].ListaClaseMueble.size());
    if (clases < 2) return;
    Random& rnd = engine().random;
    for (int intento = 0; intento < kIntentos; ++intento) {
        const Oferta o{rnd.Range(0, tipos), rnd.Range(1, clases)};
        bool repetida = false;
        // The comparison includes slot i itself, so a slot never gets back the piece it is just
        // losing. During a full redraw the slots not yet reached still hold their old offers,
        // which are ruled out as well; that is why six offers need a seventh piece.
        for (const Oferta& actual : Mueble) repetida = repetida || actual == o;
        if (repetida) continue;
        Mueble[static_cast<size_t>(i)] = o;
        SavedGame::SetString(keys::Tienda(i), Texto(o));
        return;
    }
    Log::Warn("shop: no new offer could be drawn for slot " + std::to_string(i));
}

void MenuTienda::SortearTodas() {
    for (int i = 0; i < kOfertas; ++i) SortearOferta(i);
}

// Paints what Mueble holds and changes nothing in it. A slot with an invalid offer keeps its
// previous look, and widget lists shorter than the offers are tolerated.
void MenuTienda::Mostrar() {
    const Inventario* inv = Inventario::Inst;
    if (!inv) return;
    for (size_t j = 0; j < Mueble.size(); ++j) {
        if (!Valida(Mueble[j])) continue;
        const auto& tipo = inv->ListaTiposMueble[static_cast<size_t>(Mueble[j][0])];
        const ClaseMueble& clase = tipo.ListaClaseMueble[static_cast<size_t>(Mueble[j][1])];
        if (j < MuebleIm.size() && MuebleIm[j]) MuebleIm[j]->sprite = clase.Imagen2D;
        const size_t cls = static_cast<size_t>(Mueble[j][1]);
        // The rank depends on the class alone, not on the furniture type. A class missing from the
        // table gets rank 0, which leaves the frame as it was.
        const int rango = cls < inv->TipoMueble.size() ? inv->TipoMueble[cls] : 0;
        if (j < Marco.size() && Marco[j] && rango >= 1 && static_cast<size_t>(rango) <= Marcos.size()) {
            Marco[j]->sprite = Marcos[static_cast<size_t>(rango - 1)];
            if (static_cast<size_t>(rango) <= ColoresMarco.size()) Marco[j]->color = ColoresMarco[static_cast<size_t>(rango - 1)];
        }
        if (j < PrecioGemas.size() && PrecioGemas[j]) PrecioGemas[j]->text = std::to_string(clase.PrecioGemas);
    }
}

// ---------------------------------------------------------------- lifecycle

void MenuTienda::Awake() {
    // An empty first slot stands for a shop that was never saved. The draw writes all the slots,
    // so the loop below reads them back like any saved offers.
    if (SavedGame::GetString(keys::Tienda(0)).empty()) SortearTodas();
    // No draw yields {-1, -1} and Valida refuses it, so a slot not read yet can neither clash with
    // a draw nor be shown or bought. Without this, the pairs already in Mueble would count as
    // taken.
    for (int i = 0; i < kOfertas; ++i) Mueble[static_cast<size_t>(i)] = {-1, -1};
    for (int i = 0; i < kOfertas; ++i) {
        const std::string key = keys::Tienda(i);
        const std::string text = SavedGame::GetString(key);
        const auto o = LeerOferta(text);
        bool repetida = false;
        // Only earlier slots are compared, so the first of two equal offers stays and the later
        // one is redrawn.
        for (int k = 0; o && k < i; ++k) repetida = repetida || Mueble[static_cast<size_t>(k)] == *o;
        if (o && Valida(*o) && !repetida) {
            Mueble[static_cast<size_t>(i)] = *o;
            continue;
        }
        // A damaged offer is replaced by a fresh one rather than shown broken or refused.
        Log::Warn("shop: saved offer " + key + " = \"" + text + "\" is not a piece on sale; a new one is drawn");
        SortearOferta(i);
    }
}

void MenuTienda::Start() {
    const DateTime now = Ahora(engine());
    // Target is not saved; it follows from the clock alone, so it is right however long the game
    // was shut.
    Target = SiguienteCambio(now);
    const auto guardada = SavedGame::GetDate(keys::kFechaCambio);
    if (guardada) {
        FechaCambio = *guardada;
    } else {
        // Never saved (or unreadable, which is logged): the shop starts its reckoning afresh.
        FechaCambio = PrimerCambio(now);
        SavedGame::SetDate(keys::kFechaCambio, FechaCambio);
    }
    // Twelve hours or more since the last change means one was missed. Saved 12:00 and started at
    // 00:30, the gap is 12.5 hours: new offers are drawn, Target is the next 12:00 and FechaCambio
    // becomes 00:00. Started again at 01:00, the gap is one hour and the offers stay. For a new
    // shop the date is still ahead, the gap is negative and the offers from Awake stand.
    if (now - FechaCambio >= kMedioDia) {
        SortearTodas();
        // These offers belong to the last change time; saving it keeps the next start from
        // drawing them again.
        FechaCambio = Target - kMedioDia;
        SavedGame::SetDate(keys::kFechaCambio, FechaCambio);
    }
    // Must follow the possible redraw, or the old offers would stay on display until the next
    // change.
    Mostrar();
    Segundos = SegundosHastaTarget();
    ReiniciarCambio(Segundos);
}

void MenuTienda::OnApplicationFocus(bool focus) {
    // Routines do not run in the background: a change due meanwhile happens now.
    if (!focus || !started_) return;
    // Before Start has run, Target holds no change time yet, hence the check of started_ above.
    const int s = SegundosHastaTarget();
    ReiniciarCambio(s);
    if (abierta_) Segundos = s;
}

int MenuTienda::SegundosHastaTarget() const {
    // The next change is always within half a day of now.
    const int64_t s = tiempos::SegundosEntre(Target, Ahora(engine()));
    return static_cast<int>(std::clamp<int64_t>(s, 0, static_cast<int64_t>(kSegundosCambio)));
}

// The running wait is stopped first. Two Cambio routines side by side would each draw new offers
// and push Target on by twelve hours.
void MenuTienda::ReiniciarCambio(int segundos) {
    StopCoroutine(cambio_);
    cambio_ = StartCoroutine(Cambio(segundos));
}

// Each change waits for the next one in the same routine, which is the routine starting itself again.
Routine MenuTienda::Cambio(int segundos) {
    while (true) {
        co_await RealSeconds(static_cast<float>(segundos));
        SortearTodas();
        Mostrar();
        // The change is dated by its due time, not by the moment the routine woke, so lateness
        // never adds up.
        FechaCambio = Target;
        Target = Target + kMedioDia;
        // Changes missed while the game was away are one change, not several.
        const DateTime now = Ahora(engine());
        // If Target was Monday 12:00 and the routine wakes on Tuesday at 13:00, the step above
        // makes it Tuesday 00:00, and this loop goes on to Wednesday 00:00 with FechaCambio at
        // Tuesday 12:00. The offers were drawn once.
        while (Target <= now) {
            FechaCambio = Target;
            Target = Target + kMedioDia;
        }
        SavedGame::SetDate(keys::kFechaCambio, FechaCambio);
        // To the nearest second: a change that fires a frame late still waits the full twelve hours.
        segundos = static_cast<int>(std::llround(static_cast<double>((Target - now).ms) / 1000.0));
        // An open window has a countdown that ran down to the old Target; restarting it shows the
        // new time at once.
        if (abierta_) {
            Segundos = segundos;
            StopCoroutine(contador_);
            contador_ = StartCoroutine(Contador());
        }
    }
}

// Counts down by itself from Segundos without asking the clock again. Abrir, OnApplicationFocus
// and Cambio set Segundos afresh, which corrects any drift.
Routine MenuTienda::Contador() {
    while (true) {
        if (Cronometro) Cronometro->text = tiempos::Etiqueta(Segundos);
        Segundos -= 1;
        co_await RealSeconds(1);
    }
}

// ---------------------------------------------------------------- buttons

void MenuTienda::Abrir() {
    // Moverse doubles as the lock between windows: while it is false this one does not open. Abrir
    // takes it below and Cerrar gives it back.
    if (!Controles::Instance || !Controles::Instance->Moverse) return;
    tiempos::Sonido(sound::kWindowOpen, 0.5f);
    if (Tienda) Tienda->SetActive(true);
    if (Titulo && Inventario::Inst && Inventario::Inst->Idioma >= 0 &&
        static_cast<size_t>(Inventario::Inst->Idioma) < Titulos.size())
        Titulo->text = Titulos[static_cast<size_t>(Inventario::Inst->Idioma)];
    Controles::Instance->Moverse = false;
    Segundos = SegundosHastaTarget();
    abierta_ = true;
    // Stopping the old routine first keeps a single countdown; two would take off two seconds each
    // second.
    StopCoroutine(contador_);
    contador_ = StartCoroutine(Contador());
    // The counters are moved, not copied, so the same objects show the gems falling as the player
    // buys. Each goes in at position 1, so the last one listed ends up first.
    for (GameObject* o : InvText)
        if (o && Tienda) {
            o->SetParent(Tienda);
            o->SetSiblingIndex(1);
        }
    ReiniciarCambio(Segundos);
    tiempos::Sonido(sound::kWindowOpen, 0.5f);
}

void MenuTienda::Cerrar() {
    // Only an open shop gives the camera back; another window may hold it.
    if (!abierta_) return;
    abierta_ = false;
    if (Tienda) Tienda->SetActive(false);
    if (Controles::Instance) Controles::Instance->Moverse = true;
    // Only the countdown stops. The change routine goes on, so the offers still change behind a
    // closed window.
    StopCoroutine(contador_);
    for (GameObject* o : InvText)
        if (o && InterfazPrincipal) {
            o->SetParent(InterfazPrincipal);
            o->SetSiblingIndex(2);
        }
}

void MenuTienda::CobroMueble(int i) {
    Inventario* inv = Inventario::Inst;
    if (!inv || i < 0 || i >= kOfertas || !Valida(Mueble[static_cast<size_t>(i)])) return;
    const auto [t, c] = Mueble[static_cast<size_t>(i)];
    ClaseMueble& clase =
        inv->ListaTiposMueble[static_cast<size_t>(t)].ListaClaseMueble[static_cast<size_t>(c)];
    if (!inv->GastarGemas(clase.PrecioGemas)) {
        tiempos::Sonido(sound::kRefused, 0.5f);
        if (static_cast<size_t>(i) < PrecioGemas.size()) Efectos::DestellarPrecio(PrecioGemas[static_cast<size_t>(i)]);
        return;
    }
    inv->SumarMueble(t, c);
    tiempos::Sonido(sound::kCoin, 0.5f);
}

void MenuTienda::Reflect(Reflector& r) {
    r.Field("Tienda", Tienda);
    r.Field("Marco", Marco);
    r.Field("MuebleIm", MuebleIm);
    r.Field("Marcos", Marcos);
    r.Field("Segundos", Segundos);
    r.Field("PrecioGemas", PrecioGemas);
    r.Field("Cronometro", Cronometro);
    r.Field("Mueble", Mueble);
    r.Field("Target", Target);
    r.Field("FechaCambio", FechaCambio);
    r.Field("InvText", InvText);
    r.Field("InterfazPrincipal", InterfazPrincipal);
    r.Field("ColoresMarco", ColoresMarco);
    r.Field("Titulo", Titulo);
    r.Field("Titulos", Titulos);
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Cerrar", [this] { Cerrar(); });
    r.Method("CobroMueble", [this](int i) { CobroMueble(i); });
}

}  // namespace nebula
