/*
 * Runs the greenhouse from load to harvest. A pot number indexes the parallel vectors for records,
 * countdowns, stage routines and scene objects, and sits in one of three lists: free, growing or
 * ripe. PonerSemilla moves a pot from free to growing, a chain of PlantaLista routines swaps its
 * stage models, Madura moves it to ripe and Recoger frees it. The true remaining time is the pair
 * SegundosFaltantes and FechaPlanta, while SegundosContador feeds the labels of an open menu.
 * Whatever re-reads the clock must stop the pot's routine and restart it from the new remainder.
 */
#include "production/Invernadero.h"

#include <algorithm>
#include <cmath>

#include "areas/Almacen.h"
#include "areas/PresentadorEscalera.h"
#include "areas/MenuDeslizante.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "production/GestorMaquinaMadera.h"
#include "production/Tiempos.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Invernadero, Inst)
NEBULA_REGISTER_INSTANCE(MenuInvernadero, Inst)

namespace {

// Guide steps handed to Tuto. Planting, watering and closing send theirs while TutoInvernadero()
// is 2, and harvesting while it is 3.
constexpr int kTutoPlantar = 12;
constexpr int kTutoRegar = 13;
constexpr int kTutoRecoger = 14;
constexpr int kTutoSalir = 18;    // the menu closed before anything was planted
constexpr int kPasoPlantar = 21;  // the guide's step that waits for a seed to be planted
// Seed slots refreshed when the menu opens; Semilla ignores slot numbers the scene does not have.
constexpr int kTiposEnMenu = 10;
// Pot models come in seven groups, one more at each level of the first upgrade element, so usable
// levels run from 0 to 6.
constexpr int kGrupos = 7;

void Ver(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Lookup that gives null for a negative or too large index. Paired with Ver, which ignores null,
// it lets a scene with fewer objects than pots pass without a check at each call.
template <class T>
T* En(const std::vector<T*>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : nullptr;
}

// Without a WroldTimeAPI instance this gives -1, which matches none of the steps tested below, so
// the guide is left alone.
int TutoInvernadero() { return WroldTimeAPI::Inst ? WroldTimeAPI::Inst->Invernadero : -1; }
void Tuto(int paso) {
    if (Tutorial::Inst) Tutorial::Inst->Cambio(paso);
}

// Accepts a null parent and gives null for a missing child, so calls can be nested and a gap at
// any depth ends in null.
GameObject* Hijo(GameObject* o, size_t k) { return o && k < o->children().size() ? o->children()[k] : nullptr; }

// The saved "Hueco" text: type, seconds left, date.
struct HuecoGuardado {
    int tipo = 0, segundos = 0;
    DateTime fecha;
};
// Reads back what GuardarHueco writes. It gives nothing unless there are exactly three parts and
// each one parses; whether the type exists and the seconds make sense is left to Start.
std::optional<HuecoGuardado> LeerHueco(const std::string& texto) {
    const auto p = keys::SplitCompound(texto);
    if (p.size() != 3) return std::nullopt;
    const auto tipo = tiempos::Entero(p[0]);
    const auto seg = tiempos::Entero(p[1]);
    const auto fecha = DateTime::ParseSaveText(p[2]);
    if (!tipo || !seg || !fecha) return std::nullopt;
    return HuecoGuardado{*tipo, *seg, *fecha};
}

// Writes type, seconds and date joined by dashes, in the order LeerHueco expects: type 3 with 900
// s left begins "3-900-". Seconds and date must belong together, since the remainder is counted
// from that date.
void GuardarHueco(int p, const HuecosMacetas& h) {
    SavedGame::SetString(keys::Hueco(p), std::to_string(h.Tipo) + "-" + std::to_string(h.SegundosFaltantes) + "-" +
                                             h.FechaPlanta.ToSaveText());
}

}  // namespace

// ---------------------------------------------------------------- creation and first frame

void Invernadero::Awake() {
    // Must come first: the level of element 2 is then overwritten, in memory and in the store,
    // with the index of its last rung (five rungs give 4).
    CargarNiveles();
    if (areas.size() > 2) {
        NivelAreas[2] = static_cast<int>(areas[2].mejoras.size()) - 1;
        SavedGame::SetInt(keys::AreaLevel(Texto, 2), NivelAreas[2]);
    }
}

// Looks the pot count up by the first element's level, held within 0 to 6. An empty table means no
// pots; a filled one needs an entry for each level that can be reached.
int Invernadero::MacetasExistentes() const {
    if (NumeroMacetas.empty()) return 0;
    const int L0 = NivelAreas.empty() ? 0 : NivelAreas[0];
    return NumeroMacetas[static_cast<size_t>(std::clamp(L0, 0, kGrupos - 1))];
}

// Number of stage models of a plant type, 0 for an unknown type or without an inventory. Callers
// use a result below 2 to turn a type away.
int Invernadero::Modelos(int t) const {
    const Inventario* inv = Inventario::Inst;
    return inv && t >= 0 && static_cast<size_t>(t) < inv->ListaTiposPlantas.size()
               ? static_cast<int>(inv->ListaTiposPlantas[static_cast<size_t>(t)].Modelos.size())
               : 0;
}

float Invernadero::SegundosTotales(int t, int L1) const {
    const Inventario* inv = Inventario::Inst;
    if (!inv || t < 0 || static_cast<size_t>(t) >= inv->ListaTiposPlantas.size()) return 0;
    const float S = static_cast<float>(inv->ListaTiposPlantas[static_cast<size_t>(t)].SegundosTotal);
    // Each quality level takes 5 % of the base time off, not compounded: 1000 s at level 2 gives a
    // factor of 0.9 and 900 s.
    const float factor = 1.0f + static_cast<float>(L1) * (-PorcentajeMejora) / 100.0f;
    return factor * S;
}

void Invernadero::Start() {
    // The information page speaks the player's language, so its labels take that language's font.
    if (GestorTraducciones* g = GestorTraducciones::Inst) {
        for (Text* t : InfoText)
            if (t) g->TextoBlanco.push_back(t);
        g->CambioIdiomas();
    }
    // Sized for the largest number of pots rather than the present one, so pots added later by an
    // upgrade already have their counter, routine handle and countdown.
    SegundosContador.assign(kMacetas, 0);
    CorutinasPlantas.assign(kMacetas, RoutineHandle{});
    Cronometros.assign(kMacetas, CronometroSlider{});
    for (BotonDesplegable& b : Boton) b.Vaciar();
    for (int w = 0; w < kMacetas; ++w) {
        // The countdown's parts are found by child order, not by name: 0 the time label, 1 the
        // plant picture, 2 the button with the gem price two levels below it. Reordering these
        // children in the scene breaks the binding.
        GameObject* o = Hijo(PadreCrono, static_cast<size_t>(w));
        if (!o) continue;
        CronometroSlider& c = Cronometros[static_cast<size_t>(w)];
        c.CronGame = o;
        c.Fondo = o->GetComponent<Image>();
        if (GameObject* h = Hijo(o, 0)) c.Tiempo = h->GetComponent<Text>();
        if (GameObject* h = Hijo(o, 1)) c.ImagenPlanta = h->GetComponent<Image>();
        if (GameObject* h = Hijo(o, 2)) {
            c.Boton = h->GetComponent<Button>();
            c.anim = h->GetComponent<Animator>();
            if (GameObject* g = Hijo(Hijo(h, 0), 0)) c.Gemas = g->GetComponent<Text>();
        }
        // Hidden until its pot is known to be growing.
        o->SetActive(false);
    }
    ColocarGrupos();
    // One reading of the clock serves the whole load, so all pots are measured against the same
    // instant.
    const DateTime now = tiempos::Ahora();
    if (RegarBoton) RegarBoton->interactable = false;
    if (SliderAgua) {
        SliderAgua->maxValue = 1;
        SliderAgua->value = 1;
    }
    const int existentes = MacetasExistentes();
    for (int p = 0; p < existentes; ++p) Ver(En(TierraRegada, p), true);

    huecosMacetas.clear();
    const int tipos = Inventario::Inst ? static_cast<int>(Inventario::Inst->ListaTiposPlantas.size()) : 0;
    for (int p = 0; p < existentes; ++p) {
        // Added before the early exits below, so that a record's index stays equal to its pot
        // number for free pots too.
        huecosMacetas.emplace_back();
        const std::string key = keys::Hueco(p);
        const std::string texto = SavedGame::GetString(key);
        if (texto.empty()) {
            MacetasLibres.push_back(p);
            continue;
        }
        const auto g = LeerHueco(texto);
        // At least two models are required because the stage length is the whole time divided by
        // the models less one; a single model would divide by zero.
        if (!g || g->tipo < 0 || g->tipo >= tipos || Modelos(g->tipo) < 2) {
            // A text this game never writes: the pot reads as free and the store keeps the text
            // until the pot is planted again.
            Log::Warn("saved " + key + " = \"" + texto + "\" is no plant type, seconds and date; the pot reads as free");
            MacetasLibres.push_back(p);
            continue;
        }
        HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
        h.Vacio = false;
        h.Tipo = g->tipo;
        // No pot has more left than its plant's whole growth time, nor less than nothing.
        const int entero = static_cast<int>(std::nearbyint(SegundosTotales(g->tipo, 0)));
        // The limit uses quality level 0, the longest time, because a pot planted before an
        // upgrade keeps its longer remainder. With a 1000 s plant now at level 2, a saved 1000 is
        // still valid although new pots take 900.
        h.SegundosFaltantes = std::clamp(g->segundos, 0, std::max(entero, 0));
        if (h.SegundosFaltantes != g->segundos)
            Log::Warn("saved " + key + " has " + std::to_string(g->segundos) + " s left, outside 0 … " +
                      std::to_string(entero) + "; read as " + std::to_string(h.SegundosFaltantes));
        h.FechaPlanta = g->fecha;
        // Takes off the time that went by while the game was closed; it needs the clamped seconds
        // and the saved date set just above.
        CalcularTiempoPasado(p, now);
        if (h.SegundosFaltantes < 1) {
            MacetasRecoger.push_back(p);
            h.SegundosFaltantes = 0;
        } else {
            // The label shows the right time but does not tick yet: ActualizarMenu fills
            // SegundosContador and starts the counter when the menu opens.
            MostrarCrono(p);
            AjustarCrono(p, h.SegundosFaltantes);
            MacetasCreciendo.push_back(p);
        }
        // Needs the final remainder, since it decides from it between the ripe model and a growing
        // stage with its routine.
        CalcularEtapaPosible(p);
    }
    BotonesRecoger();
    MostrarCajas();
    if (const Inventario* inv = Inventario::Inst)
        for (size_t t = 0; t < Semillas.size() && t < inv->ListaTiposPlantas.size(); ++t) {
            const int n = inv->ListaTiposPlantas[t].CantidadInventarioSemillas;
            if (n != 0) {
                if (Semillas[t].Cantidad) Semillas[t].Cantidad->text = std::to_string(n);
            } else {
                Ver(Semillas[t].SemGame, false);
            }
        }
}

// ---------------------------------------------------------------- pots

void Invernadero::CalcularTiempoPasado(int p, DateTime now) {
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    h.SegundosFaltantes = tiempos::Restante(h.SegundosFaltantes, now, h.FechaPlanta);
    h.FechaPlanta = now;
}

// Finds the stage a remainder falls in. On success j is the stage and b the seconds that will be
// left when it ends. With 900 s in all, four models and 300 s a stage, 500 s left fails at b = 600
// and stops at j = 1, b = 300, so the next change is 200 s away.
bool Invernadero::Escanear(int p, int& j, float& b) const {
    const HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    const int N = Modelos(h.Tipo);
    b = h.SegundosTotales;
    for (j = 0; j <= N - 2; ++j) {
        b -= h.Parte;
        // A remainder above the whole time, as after a quality upgrade in mid-growth, stops at
        // stage 0 with a longer first wait: 1000 left of 900 gives b = 600 and 400 s to go.
        if (b <= static_cast<float>(h.SegundosFaltantes)) return true;
    }
    return false;
}

// Load-time version of NuevaEtapa: the pot has no model to remove, and Start has already put it in
// the growing or ripe list. It also works out the whole time and stage length, which are not
// saved.
void Invernadero::CalcularEtapaPosible(int p) {
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    const int N = Modelos(h.Tipo);
    h.SegundosTotales = SegundosTotales(h.Tipo, NivelAreas.size() > 1 ? NivelAreas[1] : 0);
    h.Parte = h.SegundosTotales / static_cast<float>(N - 1);
    // Nothing left means the last model and no routine.
    if (h.SegundosFaltantes == 0) {
        PonerModelo(p, N - 1);
        h.Etapa = N - 1;
        return;
    }
    int j = 0;
    float b = 0;
    if (!Escanear(p, j, b)) return;
    PonerModelo(p, j);
    h.Etapa = j;
    ParaRutina(p);
    // Waits for the rest of the current stage alone; PlantaLista then goes on in full stages.
    CorutinasPlantas[static_cast<size_t>(p)] = StartCoroutine(PlantaLista(static_cast<float>(h.SegundosFaltantes) - b, p));
}

// Puts a growing pot in the stage its fresh remainder calls for. Call CalcularTiempoPasado first,
// and ParaRutina too, because the ripe branch does not stop the routine itself.
void Invernadero::NuevaEtapa(int p) {
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    const int N = Modelos(h.Tipo);
    if (h.SegundosFaltantes == 0) {
        QuitarModelo(p);
        PonerModelo(p, N - 1);
        h.Etapa = N - 1;
        // Takes the pot out of MacetasCreciendo, which is why callers loop over a copy of that
        // list.
        Madura(p);
        return;
    }
    int j = 0;
    float b = 0;
    if (!Escanear(p, j, b)) return;
    QuitarModelo(p);
    PonerModelo(p, j);
    h.Etapa = j;
    ParaRutina(p);
    CorutinasPlantas[static_cast<size_t>(p)] = StartCoroutine(PlantaLista(static_cast<float>(h.SegundosFaltantes) - b, p));
}

// Adds a model without removing the one already there, so QuitarModelo has to come first in an
// occupied pot. A stage outside the type's models leaves the pot as it is.
void Invernadero::PonerModelo(int p, int k) {
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    const Inventario* inv = Inventario::Inst;
    GameObject* at = En(PosicionesPlantas, p);
    if (!inv || !at || k < 0 || k >= Modelos(h.Tipo)) return;
    const Prefab* modelo = inv->ListaTiposPlantas[static_cast<size_t>(h.Tipo)].Modelos[static_cast<size_t>(k)];
    if (!modelo) return;
    GameObject* o = engine().Instantiate(*modelo, at);
    o->SetActive(true);
    h.Planta = o;
}

void Invernadero::QuitarModelo(int p) {
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    if (GameObject* o = h.Planta.get()) engine().Destroy(o);
    // Cleared so that the record does not keep pointing at a destroyed object.
    h.Planta = nullptr;
}

void Invernadero::ParaRutina(int p) { StopCoroutine(CorutinasPlantas[static_cast<size_t>(p)]); }

// Shared by natural ripening and the gem purchase. Call it once per growth, since it appends to
// the ripe list without looking for the pot there.
void Invernadero::Madura(int p) {
    std::erase(MacetasCreciendo, p);
    MacetasRecoger.push_back(p);
    Ver(Cronometros[static_cast<size_t>(p)].CronGame, false);
    BotonesRecoger();
}

// Shows exactly one of the two buttons, by whether anything is ripe.
void Invernadero::BotonesRecoger() {
    const bool hay = !MacetasRecoger.empty();
    Ver(BotonNoRecoger, !hay);
    Ver(BotonRecoger, hay);
}

// The picture follows the plant type and the frame follows that type's planet; an index without a
// sprite leaves the previous one. The record's Tipo must be set before this is called.
void Invernadero::MostrarCrono(int p) {
    CronometroSlider& c = Cronometros[static_cast<size_t>(p)];
    Ver(c.CronGame, true);
    const Inventario* inv = Inventario::Inst;
    const int t = huecosMacetas[static_cast<size_t>(p)].Tipo;
    if (c.ImagenPlanta && inv && static_cast<size_t>(t) < inv->SpritePlantas.size())
        c.ImagenPlanta->sprite = inv->SpritePlantas[static_cast<size_t>(t)];
    if (c.Fondo && inv) {
        const int planeta = inv->ListaTiposPlantas[static_cast<size_t>(t)].Planeta;
        if (planeta >= 0 && static_cast<size_t>(planeta) < MarcosPlantas.size()) c.Fondo->sprite = MarcosPlantas[static_cast<size_t>(planeta)];
    }
}

// Shows both the time and the gem price of s seconds, so the price falls as the label counts down.
void Invernadero::AjustarCrono(int p, int s) {
    CronometroSlider& c = Cronometros[static_cast<size_t>(p)];
    const int porGema = Inventario::Inst ? Inventario::Inst->GemasSegundos : Inventario::kSegundosPorGema;
    if (c.Gemas) c.Gemas->text = std::to_string(tiempos::GemasPara(s, porGema));
    if (c.Tiempo) c.Tiempo->text = tiempos::Etiqueta(s);
}

// Waits out one stage, shows the next model and starts itself again for the following one. With
// four models a new plant goes 0, 1, 2, 3 in three waits and is ripe at 3, because 3 + 1 reaches
// the model count.
Routine Invernadero::PlantaLista(float segundos, int p) {
    co_await Seconds(segundos);
    Ver(En(AnimMej, p), true);
    // This routine is ending, so its handle is dropped before a new one may take the place.
    CorutinasPlantas[static_cast<size_t>(p)].Clear();
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    h.Etapa += 1;
    QuitarModelo(p);
    PonerModelo(p, h.Etapa);
    if (h.Etapa + 1 >= Modelos(h.Tipo)) {
        Madura(p);
    } else {
        CorutinasPlantas[static_cast<size_t>(p)] = StartCoroutine(PlantaLista(h.Parte, p));
    }
}

// Moves the labels alone, one second per tick; the growth itself runs in PlantaLista.
Routine Invernadero::ContarTiempoRegadio() {
    while (true) {
        co_await Seconds(1);
        if (MacetasCreciendo.empty()) {
            // The handle must be cleared on the way out, because planting and opening the menu
            // start a counter only when there is none.
            ContadorDeTiempo.Clear();
            co_return;
        }
        for (int p : MacetasCreciendo) {
            SegundosContador[static_cast<size_t>(p)] -= 1;
            AjustarCrono(p, SegundosContador[static_cast<size_t>(p)]);
        }
    }
}

// ---------------------------------------------------------------- the player's operations

void Invernadero::PonerSemilla(int t) {
    Inventario* inv = Inventario::Inst;
    if (!inv || t < 0 || static_cast<size_t>(t) >= inv->ListaTiposPlantas.size() || Modelos(t) < 2) return;
    if (MacetasLibres.empty()) {
        tiempos::Sonido(sound::kRefused, 1);
        return;
    }
    InfoPlanta& tipo = inv->ListaTiposPlantas[static_cast<size_t>(t)];
    // A slot is hidden while it holds no seed; a press that reaches it anyway spends nothing.
    if (tipo.CantidadInventarioSemillas < 1) {
        tiempos::Sonido(sound::kRefused, 1);
        return;
    }
    tiempos::Sonido(sound::kSeedPlanted, 0.5f);
    if (TutoInvernadero() == 2) Tuto(kTutoPlantar);
    // Free pots are used in list order: ascending after a load, later in the order they were
    // emptied.
    const int p = MacetasLibres.front();
    MacetasLibres.erase(MacetasLibres.begin());
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
    // Starts from a blank record so nothing of the previous plant remains.
    h = HuecosMacetas{};
    h.Vacio = false;
    h.Tipo = t;
    h.SegundosTotales = SegundosTotales(t, NivelAreas.size() > 1 ? NivelAreas[1] : 0);
    h.SegundosFaltantes = static_cast<int>(std::nearbyint(h.SegundosTotales));  // halves to even
    h.Etapa = 0;
    PonerModelo(p, 0);
    MacetasCreciendo.push_back(p);
    MostrarCrono(p);
    AjustarCrono(p, h.SegundosFaltantes);
    // The running counter reads this slot, so it has to be set before the next tick.
    SegundosContador[static_cast<size_t>(p)] = h.SegundosFaltantes;
    h.FechaPlanta = tiempos::Ahora();
    h.Parte = h.SegundosTotales / static_cast<float>(Modelos(t) - 1);
    ParaRutina(p);
    CorutinasPlantas[static_cast<size_t>(p)] = StartCoroutine(PlantaLista(h.Parte, p));
    if (!ContadorDeTiempo) ContadorDeTiempo = StartCoroutine(ContarTiempoRegadio());
    // A natural growth is saved once, here. A load works out the rest from this date, so stage
    // changes need no saving.
    GuardarHueco(p, h);
    Inventario::Inst->GastarSemilla(t);
    // After the seed is spent, so the slot shows the new count or disappears at zero.
    Semilla(t);
}

// Shows a slot's count, or hides the slot at zero; a slot hidden earlier comes back once there are
// seeds.
void Invernadero::Semilla(int t) {
    if (t < 0 || static_cast<size_t>(t) >= Semillas.size() || !Inventario::Inst) return;
    const int n = Inventario::Inst->ListaTiposPlantas[static_cast<size_t>(t)].CantidadInventarioSemillas;
    SemillaSlider& s = Semillas[static_cast<size_t>(t)];
    Ver(s.SemGame, n >= 1);
    if (n >= 1 && s.Cantidad) s.Cantidad->text = std::to_string(n);
}

// Empties all ripe pots in one press. Each pot is freed whatever SumarPlanta does with the limit.
void Invernadero::Recoger() {
    if (TutoInvernadero() == 3) Tuto(kTutoRecoger);
    Inventario* inv = Inventario::Inst;
    // Without a warehouse there is in effect no limit.
    const int cap = Almacen::Inst ? Almacen::Inst->MaxPlantas : INT32_MAX;
    // A copy, because the loop removes each pot from MacetasRecoger.
    const std::vector<int> maduras = MacetasRecoger;
    for (int p : maduras) {
        std::erase(MacetasRecoger, p);
        MacetasLibres.push_back(p);
        QuitarModelo(p);
        HuecosMacetas& h = huecosMacetas[static_cast<size_t>(p)];
        if (inv && static_cast<size_t>(h.Tipo) < inv->Plantas.size()) {
            inv->SumarPlanta(h.Tipo, 1, cap, Fuente::Cosecha);
            const int n = inv->Plantas[static_cast<size_t>(h.Tipo)];
            // The wood machine shows the same plant stock, so its label is updated here too.
            if (GestorMaquinaMadera* m = GestorMaquinaMadera::Inst)
                if (static_cast<size_t>(h.Tipo) < m->infoInventario.size() && m->infoInventario[static_cast<size_t>(h.Tipo)].Cantidad)
                    m->infoInventario[static_cast<size_t>(h.Tipo)].Cantidad->text = std::to_string(n);
        }
        // Last use of the type was above; resetting the record earlier would credit the harvest to
        // type 0.
        h = HuecosMacetas{};
        SavedGame::SetString(keys::Hueco(p), "");
    }
    tiempos::Sonido(sound::kHarvestCollected, 1);
    Ver(BotonRecoger, false);
    Ver(BotonNoRecoger, true);
}

// Buys the rest of a pot's growth. A failed payment flashes the price and leaves the pot growing.
void Invernadero::AcortarGemas(int ID) {
    Inventario* inv = Inventario::Inst;
    // Only a growing pot has a finish-now button.
    if (!inv || std::find(MacetasCreciendo.begin(), MacetasCreciendo.end(), ID) == MacetasCreciendo.end()) return;
    const DateTime now = tiempos::Ahora();
    // Brings the remainder up to now first, so the price covers the time still to run and not the
    // time at planting.
    CalcularTiempoPasado(ID, now);
    HuecosMacetas& h = huecosMacetas[static_cast<size_t>(ID)];
    const int cost = tiempos::GemasPara(h.SegundosFaltantes, inv->GemasSegundos);
    if (!inv->GastarGemas(cost)) {
        tiempos::Sonido(sound::kRefused, 0.5f);
        if (static_cast<size_t>(ID) < Cronometros.size()) Efectos::DestellarPrecio(Cronometros[static_cast<size_t>(ID)].Gemas);
        return;
    }
    Ver(Cronometros[static_cast<size_t>(ID)].CronGame, false);
    const int N = Modelos(h.Tipo);
    h.Etapa = N - 1;
    QuitarModelo(ID);
    PonerModelo(ID, N - 1);
    // A stage routine left running would later step past the last model, remove the ripe plant and
    // list the pot as ripe a second time.
    ParaRutina(ID);
    Madura(ID);
    h.SegundosFaltantes = 0;
    h.FechaPlanta = now;
    // Saved with zero seconds; otherwise the next load would bring back the wait that was paid
    // for.
    GuardarHueco(ID, h);
    tiempos::Sonido(sound::kWaitShortened, 1);
}

// Plays the sound and moves the guide on; no pot's time changes.
void Invernadero::Regar() {
    tiempos::Sonido(sound::kWatering, 1);
    if (TutoInvernadero() == 2) Tuto(kTutoRegar);
}

void Invernadero::CambioArea() {
    if (!Pestana.empty()) AlFrente(Pestana[0]);
}

void Invernadero::CambioInfo() {
    if (Pestana.size() > 1) AlFrente(Pestana[1]);
}

void Invernadero::Subir() {
    if (anim) anim->SetBool("Up", true);
    CambioArea();
    ActualizarMenu();
}

// Refresh on opening, and also the one the shared buying step reaches after a payment, where
// enPago_ cuts it down to the upgrade rows.
void Invernadero::ActualizarMenu() {
    if (enPago_) {
        ActualizarMenuMejora();
        return;
    }
    const DateTime now = tiempos::Ahora();
    // A copy, because NuevaEtapa may ripen a pot and take it out of the list during the loop.
    const std::vector<int> creciendo = MacetasCreciendo;
    for (int p : creciendo) {
        Ver(Cronometros[static_cast<size_t>(p)].CronGame, true);
        CalcularTiempoPasado(p, now);
        SegundosContador[static_cast<size_t>(p)] = huecosMacetas[static_cast<size_t>(p)].SegundosFaltantes;
        AjustarCrono(p, SegundosContador[static_cast<size_t>(p)]);
        // The old routine was timed from an earlier remainder, so it is stopped before NuevaEtapa
        // sets a new wait.
        ParaRutina(p);
        NuevaEtapa(p);
    }
    // Started only when none is running: two counters would take two seconds off per second.
    if (!MacetasCreciendo.empty() && !ContadorDeTiempo) ContadorDeTiempo = StartCoroutine(ContarTiempoRegadio());
    for (int t = 0; t < kTiposEnMenu; ++t) Semilla(t);
    LlenarFilas(true);
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    for (int k = 0; k < NumAyudas && static_cast<size_t>(k) < InfoText.size(); ++k) {
        if (!InfoText[static_cast<size_t>(k)] || idioma < 0 || static_cast<size_t>(idioma) >= IdiomaText.size()) continue;
        const auto& textos = IdiomaText[static_cast<size_t>(idioma)].Texto;
        // Ayuda is where the greenhouse's texts begin in the language's list: if it were 4, the
        // labels would show texts 4, 5 and so on. A missing text leaves the label empty.
        const size_t i = static_cast<size_t>(Ayuda + k);
        InfoText[static_cast<size_t>(k)]->text = i < textos.size() ? textos[i] : std::string();
    }
}

void Invernadero::Bajar() {
    if (TutoInvernadero() == 2 && Tutorial::Inst && Tutorial::Inst->Paso == kPasoPlantar) Tuto(kTutoSalir);
    // The labels stop with the menu, while the stage routines go on, so plants ripen with it
    // closed.
    StopCoroutine(ContadorDeTiempo);
    if (anim) anim->SetBool("Up", false);
    StartCoroutine(Mov());
}

// Gives movement back a second after closing begins.
Routine Invernadero::Mov() {
    co_await Seconds(1);
    if (Controles::Instance) Controles::Instance->Moverse = true;
}

// Does the opening's clock correction for each growing pot, leaving menu rows and seed slots
// alone.
void Invernadero::FocusPerdido() {
    const DateTime now = tiempos::Ahora();
    const std::vector<int> creciendo = MacetasCreciendo;
    for (int p : creciendo) {
        CalcularTiempoPasado(p, now);
        ParaRutina(p);
        NuevaEtapa(p);
    }
}

// ---------------------------------------------------------------- upgrades

void Invernadero::Mejora(int i) {
    // The shared buying step refreshes the menu after a payment; here that is the rows alone.
    enPago_ = true;
    MejorarArea(i);
    // Must be lowered again, or the next opening would refill the rows and skip the pots.
    enPago_ = false;
}

void Invernadero::ActualizarMenuMejora() { LlenarFilas(false); }

// Hides all the rows, then fills those whose element can still rise. The flag alAbrir tells an
// opening from a refresh after a payment, which word the reward differently.
void Invernadero::LlenarFilas(bool alAbrir) {
    for (BotonDesplegable& b : Boton) Ver(b.Objeto, false);
    bool alguna = false;
    for (size_t e = 0; e < areas.size() && e < Boton.size(); ++e) {
        const int j = static_cast<int>(e);
        if (NivelAreas[e] >= NivelMaximo(j)) continue;
        BotonDesplegable& b = Boton[e];
        PresentadorEscalera(*this).LlenarFila(b, j, NivelMostrado(NivelAreas[e]), false);
        const ::nebula::Mejora* m = RungActual(j);
        // The reward text is replaced only on an unlocked element whose Lvl has reached the number
        // of OroFases.
        if (m && b.Recompensa && Lvl[e] >= static_cast<int>(m->OroFases.size()) && Desbloqueado(j)) {
            const std::string amount = PlainNumber(m->Recompensa.y);
            // With a reward of 5 and the text "x", opening shows "+5" and a payment shows "x5". At
            // a reward of 0, opening shows the text alone.
            if (alAbrir) b.Recompensa->text = m->Recompensa.y != 0 ? "+" + amount : m->TextoRecompensa;
            else b.Recompensa->text = (m->TextoRecompensa.empty() ? std::string("+") : m->TextoRecompensa) + amount;
        }
        alguna = true;
    }
    // Reached when every element is at its top level.
    if (!alguna) Ver(Completo, true);
}

void Invernadero::ColocarGrupo(int k) {
    const int L1 = NivelAreas.size() > 1 ? NivelAreas[1] : 0;
    // Group 6 has its own model list, odd groups use Maceta2 and the other even ones Maceta3. The
    // quality level picks the entry, held to the last one if the list is shorter.
    const auto& lista = k == 6 ? Maceta6 : k % 2 == 1 ? Maceta2 : Maceta3;
    GameObject* at = En(PosicionesMaceta, k);
    if (!at || lista.empty()) return;
    const Prefab* modelo = lista[static_cast<size_t>(std::clamp(L1, 0, static_cast<int>(lista.size()) - 1))];
    if (!modelo) return;
    GameObject* o = engine().Instantiate(*modelo, at);
    o->SetActive(true);
    // Kept so that a quality upgrade can find and destroy the models.
    Macetas.emplace_back(o);
}

void Invernadero::ColocarGrupos() {
    const int L0 = NivelAreas.empty() ? 0 : std::clamp(NivelAreas[0], 0, kGrupos - 1);
    // The bound is inclusive: level 0 already has group 0, and level 2 has groups 0, 1 and 2.
    for (int k = 0; k <= L0; ++k) ColocarGrupo(k);
}

// One box at most is visible: the first up to level 2, the second at 3 and 4, the third at 5, and
// none from 6 on.
void Invernadero::MostrarCajas() {
    const int L0 = NivelAreas.empty() ? 0 : NivelAreas[0];
    const int caja = L0 <= 2 ? 0 : L0 <= 4 ? 1 : L0 == 5 ? 2 : -1;
    for (int k = 0; k < static_cast<int>(Cajas.size()); ++k) Ver(Cajas[static_cast<size_t>(k)], k == caja);
}

// Applies a level just gained. NivelAreas must already hold it, as the helpers read it from there;
// L is at least 1 because the previous level's pot count is looked up. Element 2 needs nothing
// here.
void Invernadero::AlSubirNivel(int i, int L) {
    if (i == 0) {
        ColocarGrupo(L);
        // The new pots are the numbers between the two counts: going from 3 to 5 adds pots 3 and
        // 4. Appending in order keeps each record at its pot's index.
        const int desde = NumeroMacetas[static_cast<size_t>(L - 1)], hasta = NumeroMacetas[static_cast<size_t>(L)];
        for (int q = desde; q < hasta; ++q) {
            huecosMacetas.emplace_back();
            MacetasLibres.push_back(q);
        }
        MostrarCajas();
        Celebrar(0);
        for (int p = 0; p < hasta; ++p) Ver(En(TierraRegada, p), true);
    } else if (i == 1) {
        // Every group is rebuilt with the new quality's models. Plants already growing keep their
        // remaining time; the shorter time applies to later plantings.
        for (auto& m : Macetas)
            if (GameObject* o = m.get()) engine().Destroy(o);
        Macetas.clear();
        ColocarGrupos();
        Celebrar(1);
    }
}

// The quoted names are the keys by which these members are reached, so renaming a member must
// leave its string alone unless its users change too. Routine handles are left out, as Start
// builds them anew.
void Invernadero::Reflect(Reflector& r) {
    // Registered before the ladder's own buying step, so that the row buttons refill the rows only.
    r.Method("Mejora", [this](int i) { Mejora(i); });
    ReflectEscalera(r);
    r.Field("NumeroMacetas", NumeroMacetas);
    r.Field("huecosMacetas", huecosMacetas);
    r.Field("MacetasLibres", MacetasLibres);
    r.Field("MacetasCreciendo", MacetasCreciendo);
    r.Field("MacetasRecoger", MacetasRecoger);
    r.Field("SegundosContador", SegundosContador);
    r.Field("Cronometros", Cronometros);
    r.Field("Macetas", Macetas);
    r.Field("Semillas", Semillas);
    r.Field("PosicionesPlantas", PosicionesPlantas);
    r.Field("TierraRegada", TierraRegada);
    r.Field("AnimMej", AnimMej);
    r.Field("MarcosPlantas", MarcosPlantas);
    r.Field("PadreCrono", PadreCrono);
    r.Field("BotonRecoger", BotonRecoger);
    r.Field("BotonNoRecoger", BotonNoRecoger);
    r.Field("SliderAgua", SliderAgua);
    r.Field("RegarBoton", RegarBoton);
    r.Field("Pestana", Pestana);
    r.Field("InfoText", InfoText);
    r.Field("IdiomaText", IdiomaText);
    r.Field("anim", anim);
    r.Field("Boton", Boton);
    r.Field("Completo", Completo);
    r.Field("PosicionesMaceta", PosicionesMaceta);
    r.Field("Cajas", Cajas);
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("PonerSemilla", [this](int t) { PonerSemilla(t); });
    r.Method("Recoger", [this] { Recoger(); });
    r.Method("AcortarGemas", [this](int ID) { AcortarGemas(ID); });
    r.Method("Regar", [this] { Regar(); });
    r.Method("CambioArea", [this] { CambioArea(); });
    r.Method("CambioInfo", [this] { CambioInfo(); });
    r.Method("FocusPerdido", [this] { FocusPerdido(); });
    r.Method("ActualizarMenuMejora", [this] { ActualizarMenuMejora(); });
}

// ---------------------------------------------------------------- the small panel

void MenuInvernadero::Subir() {
    if (anim) anim->SetBool("Up", true);
}

// Gives movement back at once, without the one-second wait of the main menu.
void MenuInvernadero::Bajar() {
    if (anim) anim->SetBool("Up", false);
    if (Controles::Instance) Controles::Instance->Moverse = true;
}

void MenuInvernadero::Reflect(Reflector& r) {
    r.Field("anim", anim);
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
}

}  // namespace nebula
