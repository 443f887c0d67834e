/*
 * Holds the player's gold, gems, materials, seeds and furniture in memory and writes changes to
 * the saved game as they happen. Awake loads the plain counts; Start then loads the furniture,
 * fills the pools, furnishes the rooms and refreshes the labels. Gains are clamped and reported to
 * Contar with their source, while spending checks the balance first and returns false without
 * changing anything when it falls short. Furniture pieces come from one static pool set, which is
 * emptied when the live inventory awakes or is destroyed.
 */
#include "inventory/Inventario.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "core/Engine.h"
#include "inventory/Cuenta.h"
#include "inventory/Keys.h"
#include "core/SavedGame.h"
#include "guests/GestorNave.h"
#include "inventory/Language.h"
#include "inventory/MenuInventario.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Inventario, Inst)

namespace {

// The "0 when not a whole number" reading of the development input.
int WholeNumberOr0(const std::string& text) {
    // Spaces and tabs around the number are ignored, and text made only of them reads as 0.
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return 0;
    const size_t b = text.find_last_not_of(" \t");
    const char* first = text.data() + a;
    const char* last = text.data() + b + 1;
    // from_chars does not accept a leading plus, so it is stepped over here.
    if (*first == '+') ++first;
    int v = 0;
    const auto r = std::from_chars(first, last, v);
    // The whole text must be consumed: " 42 " gives 42, while "12.5" and "4x" stop early and give
    // 0. A number too large for int also gives 0.
    return r.ec == std::errc() && r.ptr == last ? v : 0;
}

// Depth-first search that starts with the object itself; null when nothing below it has the id.
GameObject* FindById(GameObject* o, int id) {
    if (o->InstanceId() == id) return o;
    for (auto* c : o->children())
        if (auto* f = FindById(c, id)) return f;
    return nullptr;
}

}  // namespace

// A function-local static, so the static pool methods work without an instance. It outlives any
// inventory, which is why Awake and OnDestroy have to empty it.
ObjectPool& Inventario::Pools() {
    static ObjectPool pools;
    return pools;
}

void Inventario::Awake() {
    // The pieces of an earlier game scene went with it; its pools must not hand them out. A second
    // inventory leaves the live one's pools alone.
    if (IsInst()) Pools() = ObjectPool{};
    GemasSegundos = kSegundosPorGema;

    Idioma = SavedGame::GetInt(keys::kIdioma);
    // Only the value in memory is replaced; the saved one stays as it was.
    if (Idioma < 0 || Idioma >= kLanguageCount) {
        Log::Error("saved Idioma = " + std::to_string(Idioma) + " is not a language; Spanish is used");
        Idioma = kSpanish;
    }
    Dinero = SavedGame::GetFloat(keys::kDinero);
    // A NaN would make every later comparison with a price false, and an infinite balance would
    // never run down.
    if (!std::isfinite(Dinero)) {
        Log::Error("saved Dinero is not a number; read as 0");
        Dinero = 0;
    }
    Gemas = SavedGame::GetInt(keys::kGemas);
    Madera = SavedGame::GetInt(keys::kMadera);

    Minerales.assign(kMinerales, 0);
    for (int i = 0; i < kMinerales; ++i)
        Minerales[static_cast<size_t>(i)] = SavedGame::GetInt(keys::Mineral(i));
    // Sized from ListaTiposPlantas, so the plant types must be filled in before Awake runs.
    Plantas.assign(ListaTiposPlantas.size(), 0);
    for (size_t i = 0; i < Plantas.size(); ++i)
        Plantas[i] = SavedGame::GetInt(keys::Planta(static_cast<int>(i)));
    for (size_t i = 0; i < ListaTiposPlantas.size(); ++i)
        ListaTiposPlantas[i].CantidadInventarioSemillas =
            SavedGame::GetInt(keys::Semilla(static_cast<int>(i)));
}

void Inventario::Start() {
    if (MenuInventario::Inst) MenuInventario::Inst->MostrarRecursos();

    // At most one piece of a class can stand in each room, so more idle pieces than rooms are never
    // needed at once; the pool still grows if asked for more.
    const int rooms = GestorHabitaciones::Inst
                          ? static_cast<int>(GestorHabitaciones::Inst->ListaHabitaciones.size())
                          : INT_MAX;
    for (size_t t = 0; t < ListaTiposMueble.size(); ++t) {
        for (size_t c = 0; c < ListaTiposMueble[t].ListaClaseMueble.size(); ++c) {
            ClaseMueble& clase = ListaTiposMueble[t].ListaClaseMueble[c];
            // Multiplied in place, so this has to run once for each loaded list; a second pass
            // would make the factor 36. It comes before ColocarMuebles, which has the rooms
            // compute their gold.
            clase.AportacionOro *= 6;
            const std::string key = keys::Mueble(static_cast<int>(t), static_cast<int>(c));
            int amount = SavedGame::GetInt(key);
            if (amount < 0) {
                // A negative saved amount is read as its absolute value and written back, so -3
                // becomes 3. INT_MIN has no positive counterpart in int, and negating it would
                // overflow, so it becomes INT_MAX.
                amount = amount == INT_MIN ? INT_MAX : -amount;
                SavedGame::SetInt(key, amount);
            }
            clase.CantidadInventario = amount;
            // With 50 pieces saved and 12 rooms, 12 are made in advance. Without a room manager
            // the limit is INT_MAX and the full amount is made.
            if (clase.ObjetoMueble) PreLoad(*clase.ObjetoMueble, std::min(amount, rooms));
        }
    }

    // Needs the stock and pools filled above, and lowers the stock by the pieces it places. The
    // labels are therefore written afterwards, to show what is left.
    ColocarMuebles();

    for (size_t t = 0; t < ListaTiposMueble.size(); ++t)
        for (size_t c = 0; c < ListaTiposMueble[t].ListaClaseMueble.size(); ++c)
            MostrarStock(static_cast<int>(t), static_cast<int>(c));
    CheckGemas();
    CheckOro();
}

// The saved key counts all pieces owned, including those standing in rooms, while
// CantidadInventario counts only the idle ones, so each is raised on its own. With 5 owned and 2
// placed, the key goes from 5 to 6 and the stock from 3 to 4. An unknown type or class returns
// false and saves nothing.
bool Inventario::SumarMueble(int tipo, int clase) {
    if (tipo < 0 || static_cast<size_t>(tipo) >= ListaTiposMueble.size() || clase < 0 ||
        static_cast<size_t>(clase) >= ListaTiposMueble[static_cast<size_t>(tipo)].ListaClaseMueble.size())
        return false;
    const std::string key = keys::Mueble(tipo, clase);
    SavedGame::SetInt(key, SumarCuenta(SavedGame::GetInt(key), 1));
    int& stock = ListaTiposMueble[static_cast<size_t>(tipo)].ListaClaseMueble[static_cast<size_t>(clase)].CantidadInventario;
    stock = SumarCuenta(stock, 1);
    MostrarStock(tipo, clase);
    return true;
}

// The menu's rows and the furniture lists are checked separately, because the menu may have fewer
// labels than there are classes. A missing menu or label is simply skipped.
void Inventario::MostrarStock(int tipo, int clase) {
    if (!MenuInventario::Inst || tipo < 0 || clase < 0) return;
    const auto t = static_cast<size_t>(tipo), c = static_cast<size_t>(clase);
    auto& rows = MenuInventario::Inst->TextosMuebles;
    if (t >= rows.size() || c >= rows[t].Texto.size() || t >= ListaTiposMueble.size() ||
        c >= ListaTiposMueble[t].ListaClaseMueble.size())
        return;
    if (Text* label = rows[t].Texto[c]) label->text = std::to_string(ListaTiposMueble[t].ListaClaseMueble[c].CantidadInventario);
}

// The saved furniture of every open room is taken from the stock and the pools and put in place.
void Inventario::ColocarMuebles() {
    if (!GestorHabitaciones::Inst) return;
    for (Habitacion* room : GestorHabitaciones::Inst->ListaHabitaciones) {
        // Slot s always takes furniture type s, and a room opens one slot per level. Level 3 with
        // 5 positions and 8 types fills slots 0 to 2; level 0 fills none.
        const int slots = std::min({room->NivelHabitacion, static_cast<int>(room->PosicionesMuebles.size()),
                                    static_cast<int>(ListaTiposMueble.size())});
        // Grows the list to cover every position, with class 0 in the new entries, and never
        // shortens it.
        room->ListaMuebles.resize(std::max(room->ListaMuebles.size(), room->PosicionesMuebles.size()), 0);
        for (int s = 0; s < slots; ++s) {
            TiposMueble& tipo = ListaTiposMueble[static_cast<size_t>(s)];
            const std::string key = keys::HabitacionSlot(room->IDHabitacion, s);
            int cls = SavedGame::GetInt(key);
            const int classes = static_cast<int>(tipo.ListaClaseMueble.size());
            if (cls < 0 || cls >= classes) {
                // Read as the basic piece every room upgrade hands out (never a better one than the
                // player owns), and left as saved until the player changes the slot.
                Log::Error("saved " + key + " = " + std::to_string(cls) +
                           " is not a furniture class; the basic class 0 is placed");
                cls = 0;
            }
            // The class is recorded before the piece is placed, so the room's list and what stands
            // in it agree when its gold is calculated.
            room->ListaMuebles[static_cast<size_t>(s)] = cls;
            ClaseMueble& clase = tipo.ListaClaseMueble[static_cast<size_t>(cls)];
            // A save whose rooms hold more pieces than it counts leaves none in stock, not fewer.
            clase.CantidadInventario = std::max(clase.CantidadInventario - 1, 0);
            GameObject* piece = GetObject(*clase.ObjetoMueble);
            room->Muebles.push_back(piece);
            GameObject* at = room->PosicionesMuebles[static_cast<size_t>(s)];
            // Position and rotation are set before activation, so a recycled piece does not appear
            // where it last stood.
            piece->SetPosition(at->position());
            piece->SetEulerAngles(at->eulerAngles());
            piece->SetActive(true);
        }
        // Done once the room's slots are all filled, since the results belong to the complete set
        // of furniture. Rooms at level 0 are left out.
        if (room->NivelHabitacion >= 1) {
            room->CalcularOroHabitacion();
            room->PonerTiempos();
        }
    }
}

void Inventario::OnDestroy() {
    // A second inventory being destroyed must not empty the pools that the live one is using.
    if (IsInst()) Pools() = ObjectPool{};
}

// Without an office there is no cap, and infinity lets the clamp in SumarDinero work unchanged.
float Inventario::MaxMoney() const {
    return Oficina::Inst ? Oficina::Inst->MaxMoney : std::numeric_limits<float>::infinity();
}

void Inventario::CheckOro() {
    if (TextoOro) TextoOro->text = FormatGold(Dinero);
    // Exact float equality is enough here, because the clamp in SumarDinero stores the cap itself
    // when gold reaches it.
    const bool atCap = Oficina::Inst && Dinero == Oficina::Inst->MaxMoney;
    if (MAX) MAX->SetActive(atCap);
    if (Oficina::Inst && Oficina::Inst->Alerta) Oficina::Inst->Alerta->SetActive(atCap);
}

void Inventario::CheckGemas() {
    if (TextoGemas) TextoGemas->text = std::to_string(Gemas);
}

// Requirement 3, for example, needs the kitchen at level 5 or more, and requirement 10 needs 4
// stars. When the area or manager in question is absent the answer is false; a number outside 1 to
// 13 asks for nothing and gives true.
bool Inventario::Requisito(int requisito) const {
    if (requisito >= 1 && requisito <= 7) {
        // The restaurant's kitchen (element 2) above level requisito + 1.
        const Restaurante* r = Restaurante::Inst;
        return r && r->NivelAreas.size() > 2 && r->NivelAreas[2] > requisito + 1;
    }
    if (requisito >= 8 && requisito <= 11) {
        // At least 2, 3, 4 or 5 stars.
        return GestorNave::Inst && GestorNave::Inst->Estrellas >= static_cast<float>(requisito - 6);
    }
    if (requisito == 12 || requisito == 13) {
        // The reception's element 1 or 2 built beyond its first level.
        const Recibidor* r = Recibidor::Inst;
        const size_t element = requisito == 12 ? 1 : 2;
        return r && r->NivelAreas.size() > element && r->NivelAreas[element] != 0;
    }
    return true;
}

// The names follow the order of the Fuente values, so a new source needs its name at the same
// position. A value beyond the table reads as "?".
const char* NombreFuente(Fuente f) {
    static constexpr const char* kNombres[kFuentes] = {"room", "restaurant", "spa", "vending machine", "offline", "offline advert",
                                                       "advert gift",   "daily gift",   "achievement",
                                                       "gem exchange",  "planet trip",  "greenhouse",
                                                       "wood machine",  "console"};
    const auto k = static_cast<size_t>(f);
    return k < std::size(kNombres) ? kNombres[k] : "?";
}

// Saving and refreshing the counter go together, so callers change Dinero first and then call
// this.
void Inventario::GuardarDinero() {
    SavedGame::SetFloat(keys::kDinero, Dinero);
    CheckOro();
}

void Inventario::GuardarGemas() {
    SavedGame::SetInt(keys::kGemas, Gemas);
    CheckGemas();
}

// What is counted is the gold that really arrived, not the gold offered. With 950 in hand, a cap
// of 1000 and a gain of 100, the balance becomes 1000 and 50 is counted. The difference is taken
// in double to avoid a further rounding in float.
void Inventario::SumarDinero(float oro, Fuente fuente) {
    const float antes = Dinero;
    Dinero = std::clamp(Dinero + oro, 0.0f, MaxMoney());
    Contar(Recurso::Oro, fuente, static_cast<double>(Dinero) - static_cast<double>(antes));
    GuardarDinero();
}

// Having exactly the price is enough. On refusal neither the balance, the spending total nor the
// save changes.
bool Inventario::Gastar(float oro) {
    if (Dinero < oro) return false;
    Dinero -= oro;
    gastado_[static_cast<size_t>(Recurso::Oro)] += oro;
    GuardarDinero();
    return true;
}

namespace {

using Clave = std::string (*)(int);

// In each entry x is the type and y the amount, both cut to whole numbers. An amount of 0 passes
// whatever its type, and a type outside the stock fails. Entries are compared one by one with the
// full stock, so a cost should name each type once.
bool Hay(std::span<const Vec2> costes, const std::vector<int>& stock) {
    for (const Vec2& c : costes) {
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        if (y == 0) continue;
        if (x < 0 || static_cast<size_t>(x) >= stock.size() || stock[static_cast<size_t>(x)] < y) return false;
    }
    return true;
}

// Takes every entry of a cost that Hay has checked, writing each key.
void Quitar(std::span<const Vec2> costes, std::vector<int>& stock, Clave clave) {
    // Does no range check of its own: it indexes the stock directly and relies on Hay having
    // accepted the same cost just before. Zero amounts are skipped here too, as their type may be
    // out of range.
    for (const Vec2& c : costes) {
        const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
        if (y == 0) continue;
        stock[static_cast<size_t>(x)] -= y;
        SavedGame::SetInt(clave(x), stock[static_cast<size_t>(x)]);
    }
}

// Adds within 0 … tope to entry `tipo` and writes its key; the amount added.
int Anadir(std::vector<int>& stock, int tipo, int cantidad, int tope, Clave clave) {
    // An unknown type adds nothing and writes no key.
    if (tipo < 0 || static_cast<size_t>(tipo) >= stock.size()) return 0;
    int& n = stock[static_cast<size_t>(tipo)];
    const int antes = n;
    n = SumarCuenta(n, cantidad, tope);
    SavedGame::SetInt(clave(tipo), n);
    // The amount that fitted, which can be less than asked: 95 plus 10 with a top of 100 returns
    // 5.
    return n - antes;
}

}  // namespace

// Checks gold, minerals and plants together without changing any of them, so it can also serve a
// caller that only wants to know whether a price can be paid.
bool Inventario::Alcanza(const Coste& c) const {
    return Dinero >= c.oro && Hay(c.minerales, Minerales) && Hay(c.plantas, Plantas);
}

bool Inventario::Gastar(const Coste& c) {
    // The whole cost is checked before anything is taken, so a missing plant cannot leave the gold
    // already spent.
    if (!Alcanza(c)) return false;
    Dinero -= c.oro;
    // Gold is added to the spending total; the minerals and plants taken below are not.
    gastado_[static_cast<size_t>(Recurso::Oro)] += c.oro;
    GuardarDinero();
    Quitar(c.minerales, Minerales, keys::Mineral);
    Quitar(c.plantas, Plantas, keys::Planta);
    return true;
}

// Sets the balance outright, with no clamp to the cap and no entry in the counts of gains.
void Inventario::PonerDinero(float oro) {
    Dinero = oro;
    GuardarDinero();
}

void Inventario::PonerMineral(int tipo, int cantidad) {
    SavedGame::SetInt(keys::Mineral(tipo), cantidad);
    // The copy in memory changes only for a type the list holds; the key above is written either
    // way.
    if (tipo >= 0 && static_cast<size_t>(tipo) < Minerales.size()) Minerales[static_cast<size_t>(tipo)] = cantidad;
}

void Inventario::SumarGemas(int gemas, Fuente fuente) {
    const int antes = Gemas;
    Gemas = SumarCuenta(Gemas, gemas);
    // Counts the change after saturation, so gems that did not fit below the int limit are not
    // reported as gained.
    Contar(Recurso::Gemas, fuente, static_cast<double>(Gemas) - antes);
    GuardarGemas();
}

// Gems are added to the spending total like gold, whereas wood, plants and seeds are spent without
// one.
bool Inventario::GastarGemas(int gemas) {
    if (Gemas < gemas) return false;
    Gemas -= gemas;
    gastado_[static_cast<size_t>(Recurso::Gemas)] += gemas;
    GuardarGemas();
    return true;
}

// Returns the amount that fitted under tope, and the same figure is counted for the source. A
// caller that hands over goods can use it to see how much was not taken.
int Inventario::SumarMineral(int tipo, int cantidad, int tope, Fuente fuente) {
    const int n = Anadir(Minerales, tipo, cantidad, tope, keys::Mineral);
    Contar(Recurso::Minerales, fuente, n);
    return n;
}

int Inventario::SumarPlanta(int tipo, int cantidad, int tope, Fuente fuente) {
    const int n = Anadir(Plantas, tipo, cantidad, tope, keys::Planta);
    Contar(Recurso::Plantas, fuente, n);
    return n;
}

bool Inventario::GastarPlanta(int tipo, int cantidad) {
    // The type is tested before the stock is read, so the index is valid by the time the
    // comparison uses it.
    if (tipo < 0 || static_cast<size_t>(tipo) >= Plantas.size() || Plantas[static_cast<size_t>(tipo)] < cantidad)
        return false;
    Plantas[static_cast<size_t>(tipo)] -= cantidad;
    SavedGame::SetInt(keys::Planta(tipo), Plantas[static_cast<size_t>(tipo)]);
    return true;
}

// Wood has a single count instead of a list by type, so this does its own clamping and saving
// rather than going through Anadir.
int Inventario::SumarMadera(int cantidad, int tope, Fuente fuente) {
    const int antes = Madera;
    Madera = SumarCuenta(Madera, cantidad, tope);
    SavedGame::SetInt(keys::kMadera, Madera);
    Contar(Recurso::Madera, fuente, Madera - antes);
    return Madera - antes;
}

bool Inventario::GastarMadera(int cantidad) {
    if (Madera < cantidad) return false;
    Madera -= cantidad;
    SavedGame::SetInt(keys::kMadera, Madera);
    return true;
}

void Inventario::SumarSemilla(int tipo, int cantidad, int tope, Fuente fuente) {
    if (tipo < 0 || static_cast<size_t>(tipo) >= ListaTiposPlantas.size()) return;
    // Seed stock lives in the plant type itself and not in a separate list, so the type's record
    // has to be changed along with the key.
    int& n = ListaTiposPlantas[static_cast<size_t>(tipo)].CantidadInventarioSemillas;
    const int antes = n;
    n = SumarCuenta(n, cantidad, tope);
    SavedGame::SetInt(keys::Semilla(tipo), n);
    Contar(Recurso::Semillas, fuente, n - antes);
}

// Takes one seed at a time. An unknown type or an empty stock returns false and leaves the save
// alone.
bool Inventario::GastarSemilla(int tipo) {
    if (tipo < 0 || static_cast<size_t>(tipo) >= ListaTiposPlantas.size()) return false;
    int& n = ListaTiposPlantas[static_cast<size_t>(tipo)].CantidadInventarioSemillas;
    if (n < 1) return false;
    n -= 1;
    SavedGame::SetInt(keys::Semilla(tipo), n);
    return true;
}

void Inventario::ConversionGemas() {
    // Tested first, so that the spending below cannot be refused and no gold is handed out without
    // a gem. A refusal plays its sound and flashes the gem counter.
    if (Gemas <= 0) {
        Sonido(sound::kRefused);
        Efectos::DestellarPrecio(TextoGemas);
        return;
    }
    GastarGemas(1);
    SumarDinero(kOroPorGema, Fuente::CambioGemas);
    Sonido(sound::kCoin);
}

void Inventario::Dine() {
    // Development input: a missing field or text that is not a whole number sets 0. The balance is
    // shown but not saved here; the next call to GuardarDinero writes it.
    Dinero = static_cast<float>(WholeNumberOr0(inpu ? inpu->text : std::string()));
    CheckOro();
}

void Inventario::Sonido(int id) {
    // Without an effects manager the sound is skipped, so callers need no check of their own.
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id);
}

// ---------------------------------------------------------------- pools

void Inventario::PreLoad(const Prefab& objectToPool, int amount) {
    // PadresMuebles is passed along only here; the other pool calls give the pool just the
    // template, the piece or the parent's id.
    Pools().PreLoad(objectToPool, amount, PadresMuebles);
}

void Inventario::CreateObject(const Prefab& objectToPool) { Pools().CreateObject(objectToPool); }

GameObject* Inventario::GetParent(int parentID) { return Pools().GetParent(parentID); }

GameObject* Inventario::GetObject(const Prefab& objectToPool) { return Pools().GetObject(objectToPool); }

void Inventario::RecicleObject(const Prefab& objectToPool, GameObject* objectToRecicle) {
    Pools().RecicleObject(objectToPool, objectToRecicle);
}

// ---------------------------------------------------------------- reflection

void Inventario::Reflect(Reflector& r) {
    r.Field("TipoMueble", TipoMueble);
    r.Field("SprTipo", SprTipo);
    r.Field("ListaTiposMueble", ListaTiposMueble);
    r.Field("ListaTiposPlantas", ListaTiposPlantas);
    r.Field("Dinero", Dinero);
    r.Field("Minerales", Minerales);
    r.Field("Plantas", Plantas);
    r.Field("Idioma", Idioma);
    r.Field("Gemas", Gemas);
    r.Field("Madera", Madera);
    r.Field("GemasSegundos", GemasSegundos);
    r.Field("Normales", Normales);
    r.Field("Especial", Especial);
    r.Field("Legendarios", Legendarios);
    r.Field("PadresMuebles", PadresMuebles);
    r.Field("TextoRequisito", TextoRequisito);
    r.Field("TextoOro", TextoOro);
    r.Field("TextoGemas", TextoGemas);
    r.Field("Semillas", Semillas);
    r.Field("MAX", MAX);
    r.Field("inpu", inpu);
    r.Field("SpriteMineral", SpriteMineral);
    r.Field("SpritePlantas", SpritePlantas);
    // The pools' two tables, keyed by template identity.
    r.Field("pool", Pools().pool);
    // These two tables belong to the shared static pools, so every inventory instance reflects the
    // same ones.
    r.Field("parents", Pools().parents);
    r.Method("CheckOro", [this] { CheckOro(); });
    r.Method("CheckGemas", [this] { CheckGemas(); });
    r.Method("Requisito", [this](int requisito) { return Requisito(requisito); });
    r.Method("ConversionGemas", [this] { ConversionGemas(); });
    r.Method("DevolverValor", [](float Valor) { return DevolverValor(Valor); });
    r.Method("Dine", [this] { Dine(); });
    // Gold added by this route is counted under the console source, which keeps it apart from what
    // the player earned.
    r.Method("SumarDinero", [this](float oro) { SumarDinero(oro, Fuente::Consola); });
    // Templates are named by prefab name; the driver names a piece by its instance id.
    auto prefab = [this](const std::string& name) -> const Prefab& {
        const Prefab* p = engine().FindPrefab(name);
        // An unknown name is reported as an error here, since the pool methods take a reference
        // and cannot be given null.
        if (!p) throw ReflectError("no prefab named " + name);
        return *p;
    };
    r.Method("PreLoad", [this, prefab](std::string name, int amount) { PreLoad(prefab(name), amount); });
    r.Method("CreateObject", [prefab](std::string name) { CreateObject(prefab(name)); });
    r.Method("GetParent", [](int parentID) { return GetParent(parentID); });
    r.Method("GetObject", [prefab](std::string name) {
        GameObject* piece = GetObject(prefab(name));
        // 0 stands for no piece; any other number can be passed to RecicleObject below.
        return piece ? piece->InstanceId() : 0;
    });
    r.Method("RecicleObject", [this, prefab](std::string name, int pieceId) {
        GameObject* piece = nullptr;
        // Walks the scene from each root until the id turns up. The piece must be reachable from a
        // root, or the call throws before the pool is touched.
        for (GameObject* root : engine().Roots())
            if ((piece = FindById(root, pieceId))) break;
        if (!piece) throw ReflectError("no object with instance id " + std::to_string(pieceId));
        RecicleObject(prefab(name), piece);
    });
}

}  // namespace nebula
