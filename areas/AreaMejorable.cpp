/*
 * Runs the upgrade ladder shared by the areas: an element climbs rung by rung, paying gold
 * instalments and then a final price in gold, minerals and plants. CargarNiveles must run first,
 * because payments, models and menu rows rely on the NivelAreas and Lvl arrays it fills.
 * MejorarArea finds the current rung through RungActual, charges the inventory, writes the new
 * values to the saved game and refreshes the menu through ActualizarMenu, which Almacen builds on
 * RefrescarMenuArea. Areas register themselves on construction, and their word both finds them and
 * forms their save keys.
 */
#include "areas/AreaMejorable.h"

#include <algorithm>
#include <cmath>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "guests/GestorNave.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

// A function-local static is made on first use, so an area can register whatever the order in
// which statics are initialised. The pointers are not owned; the constructor adds them and the
// destructor removes them.
std::vector<AreaMejorable*>& Registry() {
    static std::vector<AreaMejorable*> all;
    return all;
}

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Mostrar(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

template <class T>
T* At(std::vector<T*>& v, size_t k) {
    return k < v.size() ? v[k] : nullptr;
}

// Takes a signed index so that a computed -1 yields null, which callers read as "leave the widget
// as it is". The pointer refers into the vector and lasts only while that is unchanged.
const std::string* Entry(const std::vector<std::string>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? &v[static_cast<size_t>(k)] : nullptr;
}

// Reward text: while instalments are due the amount follows a non-empty text unless it is 0; once the
// final payment is due a non-empty text stands alone.
std::string TextoRecompensa(const Mejora& m, bool pagoFinal) {
    // With an amount of 50, an empty text gives "+50", and the text "x" gives "x50" during the
    // instalments but plain "x" at the final payment.
    const std::string amount = PlainNumber(m.Recompensa.y);
    if (m.TextoRecompensa.empty()) return "+" + amount;
    if (pagoFinal || m.Recompensa.y == 0) return m.TextoRecompensa;
    return m.TextoRecompensa + amount;
}

}  // namespace

AreaMejorable::AreaMejorable(std::string word) : Texto(std::move(word)) { Registry().push_back(this); }

AreaMejorable::~AreaMejorable() { std::erase(Registry(), this); }

const std::vector<AreaMejorable*>& AreaMejorable::Todas() { return Registry(); }

// Returns the first registered area with this word, or null.
AreaMejorable* AreaMejorable::Buscar(std::string_view word) {
    for (AreaMejorable* a : Registry())
        if (a->Texto == word) return a;
    return nullptr;
}

// Levels count from 0, so four rungs give a top level of 3. An element without rungs gives -1,
// which makes level 0 already count as the top. The index is not checked here.
int AreaMejorable::NivelMaximo(int i) const {
    return static_cast<int>(areas[static_cast<size_t>(i)].mejoras.size()) - 1;
}

void AreaMejorable::CargarNiveles() {
    const size_t n = areas.size();
    // Both arrays are sized before the loop because RungActual returns null for an index beyond
    // NivelAreas.
    NivelAreas.assign(n, 0);
    Lvl.assign(n, 0);
    for (size_t e = 0; e < n; ++e) {
        const int i = static_cast<int>(e);
        const std::string levelKey = keys::AreaLevel(Texto, i);
        const int saved = SavedGame::GetInt(levelKey);
        // The upper bound is never below the lower one, as std::clamp requires, even when an
        // element has no rungs. With four rungs and a minimum of 0, a saved 9 is read as 3. The
        // correction stays in memory; the saved value is not rewritten here.
        const int level = std::clamp(saved, NivelMinimo(i), std::max(NivelMinimo(i), NivelMaximo(i)));
        if (level != saved)
            Log::Warn("saved " + levelKey + " = " + std::to_string(saved) + " does not fit the " +
                      std::to_string(areas[e].mejoras.size()) + " rungs of this element; read as " +
                      std::to_string(level));
        // Must be stored before the RungActual call below, which reads it to find the rung whose
        // instalments limit the paid count.
        NivelAreas[e] = level;

        const std::string paidKey = keys::AreaPaid(Texto, i);
        const int paid = SavedGame::GetInt(paidKey);
        const Mejora* m = RungActual(i);
        // At the top level there is no rung to pay for, so the limit is 0 and a leftover paid
        // count is dropped.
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
    // At most one rung's object is shown. An index from RungModelo that matches no rung hides them
    // all.
    const int shown = RungModelo(NivelAreas[static_cast<size_t>(i)]);
    for (size_t k = 0; k < rungs.size(); ++k)
        Mostrar(rungs[k].ObjetoMejora.get(), static_cast<int>(k) == shown);
}

// Finds the rung whose price applies now. Null means an unknown element, levels not yet loaded,
// the top level, or a price index outside the ladder, so callers must check. The pointer refers
// into `areas` and is valid while the ladder is not resized.
Mejora* AreaMejorable::RungActual(int i) {
    if (i < 0 || static_cast<size_t>(i) >= areas.size() || static_cast<size_t>(i) >= NivelAreas.size())
        return nullptr;
    const int level = NivelAreas[static_cast<size_t>(i)];
    if (level >= NivelMaximo(i)) return nullptr;
    const int rung = RungPrecio(level);
    auto& rungs = areas[static_cast<size_t>(i)].mejoras;
    return rung >= 0 && static_cast<size_t>(rung) < rungs.size() ? &rungs[static_cast<size_t>(rung)] : nullptr;
}

bool AreaMejorable::Desbloqueado(int i) {
    const Mejora* m = RungActual(i);
    // Without an inventory the requirement counts as met, but there must still be a rung to climb.
    return m && (!Inventario::Inst || Inventario::Inst->Requisito(m->Requisito));
}

// Checks the whole final price without taking anything. It dereferences the inventory unchecked,
// so the caller must have made sure that it exists.
bool AreaMejorable::Asequible(const Mejora& m) const {
    const Inventario& inv = *Inventario::Inst;
    if (inv.Dinero < m.Oro) return false;
    auto enough = [](const std::vector<Vec2>& costs, const std::vector<int>& stock) {
        for (const Vec2& c : costs) {
            // In a cost pair x is the kind and y the amount. A zero amount is skipped before the
            // index check, so such an entry never blocks the purchase whatever its kind.
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            if (y == 0) continue;
            if (x < 0 || static_cast<size_t>(x) >= stock.size() || stock[static_cast<size_t>(x)] < y) return false;
        }
        return true;
    };
    return enough(m.Mineral, inv.Minerales) && enough(m.Vegetales, inv.Plantas);
}

// One press makes one payment. With three instalments, presses one to three pay OroFases[0] to [2]
// and raise Lvl to 3; the fourth pays the final price, raises the level and resets Lvl to 0. A
// rung without instalments goes straight to the final price.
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
        // Tested before anything is deducted, so a refusal leaves gold, stocks and level
        // untouched.
        if (!Asequible(*m)) {
            Sonido(sound::kRefused);
            return;
        }
        // This hook runs once the payment is certain, but while the level and stocks still hold
        // their old values.
        AntesDelPagoFinal(i);
        inv->Dinero -= m->Oro;
        SavedGame::SetFloat(keys::kDinero, inv->Dinero);
        inv->CheckOro();
        for (const Vec2& c : m->Mineral) {
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            if (y == 0) continue;
            // The index needs no check here: Asequible has already refused a nonzero cost whose
            // kind is outside the stock.
            inv->Minerales[static_cast<size_t>(x)] -= y;
            SavedGame::SetInt(keys::Mineral(x), inv->Minerales[static_cast<size_t>(x)]);
        }
        for (const Vec2& c : m->Vegetales) {
            const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
            if (y == 0) continue;
            inv->Plantas[static_cast<size_t>(x)] -= y;
            SavedGame::SetInt(keys::Planta(x), inv->Plantas[static_cast<size_t>(x)]);
        }
        const int level = NivelAreas[e] + 1;
        NivelAreas[e] = level;
        SavedGame::SetInt(keys::AreaLevel(Texto, i), level);
        // The paid count belongs to the rung just completed, so the next one starts from no
        // instalments.
        Lvl[e] = 0;
        SavedGame::SetInt(keys::AreaPaid(Texto, i), 0);
        if (CuentaEnHotel(i)) ContarNivel();
        // Called after the new level is in NivelAreas and in the saved game, so an override can
        // derive its values from it, as Almacen does with its caps.
        AlSubirNivel(i, level);
        MostrarModelo(i);
        Sonido(sound::kLevelReached);
    } else {
        // Instalments cost gold alone; minerals and plants are neither checked nor taken until the
        // final payment.
        if (inv->Dinero < m->OroFases[static_cast<size_t>(p)]) {
            Sonido(sound::kRefused);
            return;
        }
        inv->Dinero -= m->OroFases[static_cast<size_t>(p)];
        SavedGame::SetFloat(keys::kDinero, inv->Dinero);
        inv->CheckOro();
        Lvl[e] = p + 1;
        SavedGame::SetInt(keys::AreaPaid(Texto, i), p + 1);
        Sonido(sound::kInstalmentPaid);
    }
    // Reached only after a successful payment; refusals return earlier and leave the menu as it
    // was.
    ActualizarMenu();
}

// Adds to the hotel's totals instead of setting them, so a second call would count this area
// twice. It needs the levels loaded; ContarNivel adds later climbs one at a time.
void AreaMejorable::SumarAlHotel() {
    GestorNave* nave = GestorNave::Inst;
    if (!nave) return;
    for (size_t e = 0; e < areas.size(); ++e) {
        const int i = static_cast<int>(e);
        if (!CuentaEnHotel(i)) continue;
        nave->NumeroMaxMejoras += NivelMaximo(i);
        nave->NivelActual += NivelAreas[e];
    }
}

// Counts rungs, not climbs: an element with four rungs adds 4 here though its top level is 3.
// Elements that do not count for the hotel are included.
int AreaMejorable::PeldanosTotales() const {
    int n = 0;
    for (const AreaMejora& a : areas) n += static_cast<int>(a.mejoras.size());
    return n;
}

int AreaMejorable::NivelesTotales() const {
    int n = 0;
    // The second bound makes the sum 0 while the levels have not been loaded.
    for (size_t e = 0; e < areas.size() && e < NivelAreas.size(); ++e) n += NivelAreas[e];
    return n;
}

void AreaMejorable::ContarNivel() {
    if (!GestorNave::Inst) return;
    GestorNave::Inst->NivelActual += 1;
    GestorNave::Inst->CalcularEstrellasFlujo();
}

void AreaMejorable::Celebrar(size_t k) {
    if (k < Part.size()) Mostrar(Part[k].get(), true);
}

// Fills one menu row in one of three states: locked by a requirement, ready for the final payment,
// or waiting for an instalment. Rows are reused, so each state sets the visibility of the price,
// cost and reward widgets explicitly. An element without a current rung leaves the row untouched.
void AreaMejorable::LlenarFila(BotonDesplegable& b, int j, int nivelTexto, bool tutorial) {
    Mejora* m = RungActual(j);
    if (!m) return;
    const Inventario* inv = Inventario::Inst;
    const MenuArea* menu = MenuArea::Inst;
    const size_t e = static_cast<size_t>(j);
    const int n = static_cast<int>(m->OroFases.size());
    const int p = std::min(Lvl[e], n);

    if (b.Nivel) b.Nivel->text = std::to_string(nivelTexto);
    if (b.Slider) {
        b.Slider->minValue = 0;
        b.Slider->maxValue = static_cast<float>(n);
        b.Slider->value = static_cast<float>(p);
    }
    // `Fondos` is the area's first background and the element number is added to it: with Fondos
    // 5, element 2 takes entry 7.
    if (b.Imagen && menu)
        if (const std::string* s = Entry(menu->Fondos, Fondos + j)) b.Imagen->sprite = *s;

    auto costes = [&](bool on) {
        // Runs to the longer of the two lists; At gives null past the end of the shorter one, and
        // Mostrar ignores null.
        for (size_t k = 0; k < std::max(b.Requisito.size(), b.ImRequisito.size()); ++k) {
            Mostrar(At(b.Requisito, k), on);
            Mostrar(At(b.ImRequisito, k), on);
        }
    };
    auto recompensa = [&](bool pagoFinal) {
        Mostrar(b.Requerimiento, false);
        Mostrar(b.Candado, false);
        Mostrar(b.ImagenRecompensa, true);
        Mostrar(b.Recompensa, true);
        if (b.ImagenRecompensa && menu)
            if (const std::string* s = Entry(menu->Recompensas, static_cast<int>(m->Recompensa.x)))
                b.ImagenRecompensa->sprite = *s;
        if (b.Recompensa) b.Recompensa->text = TextoRecompensa(*m, pagoFinal);
    };

    if (inv && !inv->Requisito(m->Requisito)) {
        Mostrar(b.PrecioEtapa, false);
        costes(false);
        Mostrar(b.PrecioMejora, false);
        Mostrar(b.Requerimiento, true);
        Mostrar(b.Candado, true);
        Mostrar(b.ImagenRecompensa, false);
        Mostrar(b.Recompensa, false);
        // Requirement numbers start at 1 and the texts at 0, so requirement 1 reads entry 0. A
        // language or entry out of range keeps the previous text.
        if (b.Requerimiento && inv->Idioma >= 0 && static_cast<size_t>(inv->Idioma) < inv->TextoRequisito.size())
            if (const std::string* t = Entry(inv->TextoRequisito[static_cast<size_t>(inv->Idioma)].Texto, m->Requisito - 1))
                b.Requerimiento->text = *t;
        if (b.Boton) b.Boton->interactable = false;
    } else if (p == n) {
        // The lesson is offered only when the final payment is due, not on locked rows or during
        // instalments.
        if (tutorial) LeccionMejora();
        recompensa(true);
        Mostrar(b.PrecioEtapa, false);
        Mostrar(b.PrecioMejora, true);
        if (b.PrecioMejora) b.PrecioMejora->text = PlainNumber(m->Oro);
        // Hides every cost slot first, so that slots left from a longer price do not stay visible;
        // `fill` then shows those in use.
        costes(false);
        // Shared by both `fill` calls, so plants continue after minerals: two minerals take slots
        // 0 and 1, and the first plant takes slot 2.
        size_t k = 0;
        auto fill = [&](const std::vector<Vec2>& list, const std::vector<int>& stock,
                        const std::vector<std::string>& sprites) {
            for (const Vec2& c : list) {
                const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
                Text* label = At(b.Requisito, k);
                Image* icon = At(b.ImRequisito, k);
                ++k;
                Mostrar(label, true);
                Mostrar(icon, true);
                if (label) {
                    label->text = std::to_string(y);
                    // A kind outside the stock list counts as short, like an amount above what is
                    // held, and is shown in red.
                    const bool short_ = x < 0 || static_cast<size_t>(x) >= stock.size() || y > stock[static_cast<size_t>(x)];
                    if (menu) label->color = short_ ? menu->Rojo : menu->Blanco;
                }
                if (icon)
                    if (const std::string* s = Entry(sprites, x)) icon->sprite = *s;
            }
        };
        if (inv) {
            fill(m->Mineral, inv->Minerales, inv->SpriteMineral);
            fill(m->Vegetales, inv->Plantas, inv->SpritePlantas);
        }
        // Stays enabled even when the price cannot be met; MejorarArea then refuses the press with
        // a sound.
        if (b.Boton) b.Boton->interactable = true;
    } else {
        Mostrar(b.PrecioEtapa, true);
        costes(false);
        Mostrar(b.PrecioMejora, false);
        if (b.PrecioEtapa) b.PrecioEtapa->text = PlainNumber(m->OroFases[static_cast<size_t>(p)]);
        if (b.Boton) b.Boton->interactable = true;
        recompensa(false);
    }
    // Shown last, undoing the hiding that RefrescarMenuArea applies to every row before filling.
    Mostrar(b.Objeto, true);
}

// Rebuilds the shared area menu for this area. `flag` names the member of TipoBoton to set, a
// negative `areaLogro` leaves the achievements unfilled, and `info` writes the area's own
// statistics. Without a menu nothing happens, and `info` is not called.
void AreaMejorable::RefrescarMenuArea(bool BotonesDesplegables::*flag, int areaLogro,
                                      const std::function<void(MenuArea&)>& info) {
    MenuArea* menu = MenuArea::Inst;
    if (!menu) return;
    if (menu->TipoBoton) menu->TipoBoton->*flag = true;
    menu->Logro = Logros;
    menu->NumLogros = NumLogros;
    if (areaLogro >= 0) MenuLlenarLogros(menu->LogrosObjetos, Logros, NumLogros, areaLogro);

    for (BotonDesplegable& b : menu->Botones) Mostrar(b.Objeto, false);
    Mostrar(menu->BotonRestaurar, false);
    bool alguna = false;
    // Row j belongs to element j. One at its top level stays hidden instead of letting later
    // elements move up, so buttons keep matching their element.
    for (size_t e = 0; e < areas.size() && e < menu->Botones.size(); ++e) {
        const int j = static_cast<int>(e);
        if (NivelAreas[e] >= NivelMaximo(j)) continue;
        LlenarFila(menu->Botones[e], j, NivelMostrado(NivelAreas[e]), TutorialEnMenu());
        alguna = true;
    }
    Mostrar(menu->Completo, !alguna);

    // Shows every statistic and its parent again, because the menu is shared and an earlier
    // refresh may have hidden some. This must come before `info`, which would otherwise have its
    // own hiding undone.
    for (size_t k = menu->Estadisticas.size(); k-- > 0;) {
        Text* t = menu->Estadisticas[k].Texto;
        if (t && t->gameObject().parent()) t->gameObject().parent()->SetActive(true);
        Mostrar(t, true);
    }
    info(*menu);

    // Runs after `info`, when the statistics have their final texts and visibility.
    menu->AjustarEstats();
    menu->Subir();
    if (menu->Pestana.size() > 2) Mostrar(menu->Pestana[2], true);
    MenuLlenarAyudas(menu->Ayudas, menu->IdiomaText, menu->SprAyuda, Ayuda, NumAyudas,
                     Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

// A row that does not exist is ignored. An icon index outside the menu's list keeps the old
// picture, but the text is still written.
void AreaMejorable::PonerEstadistica(MenuArea& menu, size_t k, int icono, const std::string& texto) {
    if (k >= menu.Estadisticas.size()) return;
    Estadistica& row = menu.Estadisticas[k];
    if (row.Imagen)
        if (const std::string* s = Entry(menu.Recompensas, icono)) row.Imagen->sprite = *s;
    if (row.Texto) row.Texto->text = texto;
}

// Hides the text's own object and leaves its parent alone; the next refresh shows it again.
void AreaMejorable::OcultarTexto(MenuArea& menu, size_t k) {
    if (k < menu.Estadisticas.size()) Mostrar(menu.Estadisticas[k].Texto, false);
}

void AreaMejorable::LeccionMejora() {
    constexpr int kLeccionMejora = 2;
    // The lesson is requested only while the `Mejora` flag is unset, so refreshing the menu after
    // that does not bring it back.
    if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->Mejora && Tutorial::Inst) Tutorial::Inst->Cambio(kLeccionMejora);
}

void AreaMejorable::Sonido(int id) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id);
}

// The two parameters let an area choose the names under which its level list and its upgrade
// method are exposed; the other names are fixed. The method lambdas hold `this`, so they must not
// be called after the area is destroyed.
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
