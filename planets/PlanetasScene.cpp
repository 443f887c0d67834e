/*
 * Builds the planet menu and both mini-games from the game data. BuildPlanetas first registers the
 * sprites, then the prefabs that refer to the data's widgets, and then lays out one canvas whose
 * `made` and `done` callbacks attach the game's components. Only after that does it look the
 * widgets up by name and hand them, with prices, layers and music, to Planetas, GeneradorGrid,
 * GeneradorCristales and Taladro. Sprite names are the link between the two halves: the strings
 * registered early must match those stored in the components later.
 */
#include "planets/PlanetasScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "planets/AlMostrar.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/MusicaMini.h"
#include "planets/Planetas.h"
#include "planets/Taladro.h"
#include "scenedata/GameData.h"
#include "scenedata/Widgets.h"

namespace nebula {
namespace {

// Every per-planet, per-crystal and per-seed piece below is made once for each entry of the data.
constexpr int kPlanetas = static_cast<int>(PlanetsData::kPlanetas);
constexpr int kCristales = static_cast<int>(PlanetsData::kCristales);
constexpr size_t kSemillas = PlanetsData::kSemillas;

// Share of the reference cell spacing at which the twelve rows fit a 720-pixel-high screen.
constexpr float kAjusteGrid = 0.65f;

const Color kBlanco{1, 1, 1, 1};
const Color kVerde{0.3f, 0.78f, 0.45f, 1};

// Moves from `a` at t = 0 to `b` at t = 1, alpha included. t is not clamped, so callers keep it
// within 0 to 1.
Color Mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Scales only red, green and blue; alpha is kept, so a darkened layer stays as opaque as its
// source.
Color Oscuro(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Type 1, variant 0 with 3 life left gives "roca:1.0.3". Registration and the grid's sprite lists
// both build the name here, which keeps them matching.
std::string RocaSprite(size_t tipo, size_t variante, int vida) {
    return "roca:" + std::to_string(tipo) + "." + std::to_string(variante) + "." + std::to_string(vida);
}

// Uses the first entry of the plant's colours, or green when the plant is missing or has none.
Color ColorPlanta(const GameData& d, size_t t) {
    if (t < d.plants.size() && !d.plants[t].colors.empty()) return d.plants[t].colors.begin()->second;
    return kVerde;
}

Color ColorMineral(const GameData& d, size_t m) { return m < d.mineralColors.size() ? d.mineralColors[m] : kBlanco; }

// The engine's prefab `name`, made from the UI prefab `widget` of the data ("{i}" reads `index`); `wire`
// adds the game's components after the widget's own.
const Prefab* Registrar(Engine& e, const GameData& d, const std::string& name, const std::string& widget,
                        int index = 0, std::function<void(GameObject&)> wire = {}) {
    // The widget definition, index and `wire` are copied into the builder, which may run long
    // after this call; the engine is held by reference and must outlive the prefab.
    return e.RegisterPrefab(name, [&e, def = RequireWidget(d, widget), index, wire](GameObject& root) {
        ApplyWidget(e, root, def, index);
        if (wire) wire(root);
    });
}

// The component T of every object made from the widget `ref`, in the order made.
template <class T>
std::vector<T*> Componentes(const WidgetWiring& w, const std::string& ref) {
    // Adds one entry per object, so position k here is the same widget as position k of
    // w.All(ref). The wiring below relies on that to pair buttons, pictures and texts.
    std::vector<T*> out;
    for (GameObject* o : w.All(ref)) out.push_back(o->GetComponent<T>());
    return out;
}

// A full-screen overlay that fades in over the first part of a transition.
class Cortina final : public Component {
    NEBULA_COMPONENT(Cortina)
public:
    // Both pointers are filled by BuildPlanetas once the canvas exists, and either may be null.
    Image* img = nullptr;
    RectTransform* nave = nullptr;
    // Runs at each showing, so the fade and the ship's flight start over on every trip.
    void OnEnable() override { StartCoroutine(Animar()); }

private:
    Routine Animar() {
        // Same length as the wait in Planetas::TransDes and Volver, so the flight ends about when
        // they hide the overlay.
        const float total = Planetas::TiempoTrans;
        for (float t = 0; t < total; t += static_cast<float>(engine().time.deltaTime)) {
            // Opacity reaches full at 0.3 s: t = 0.15 gives 0.5. The first pass has t = 0, which
            // makes an overlay left opaque by the last trip transparent again.
            if (img) img->color.a = std::min(1.0f, t / 0.3f);
            // Crosses from x = -700 towards 700 while rising from y = -20 towards 20; half way, at
            // 0.75 s, it is at (0, 0).
            if (nave) nave->anchoredPosition = {-700 + 1400 * t / total, 40 * (t / total - 0.5f)};
            co_await NextFrame();
        }
    }
};

}  // namespace

// Draws each picture as a stack of tinted shapes, given as shape, offset, size and colour in
// fractions of the sprite's square, with later layers over earlier ones. It must run before
// anything shows these names, so BuildPlanetas calls it first.
void RegisterPlanetSprites(Engine& e, const GameData& d) {
    const PlanetsData& p = d.planets;
    // Rock cells: a rim, a face whose tone tells the variant, and one crack per life lost.
    for (size_t t = 0; t < p.rocas.size(); ++t) {
        const RockTypeData& roca = p.rocas[t];
        for (size_t v = 0; v < roca.vidas.size(); ++v) {
            // Each variant is 8% closer to white than the one before: variant 0 has the rock's own
            // colour and variant 2 is 16% lighter.
            const Color cara = Mezcla(roca.color, kBlanco, 0.08f * static_cast<float>(v));
            // Starts at 1 because a cell with no life left is broken and needs no picture.
            for (int n = 1; n <= roca.vidas[v]; ++n) {
                // The rim overlaps the neighbours' so nothing below shows between cells.
                LayeredSprite s{{"", {-0.06f, -0.1f}, {1.12f, 1.2f}, Oscuro(roca.color, 0.5f)},
                                {"rounded", {0.04f, 0.06f}, {0.92f, 0.9f}, Oscuro(cara, 0.8f)},
                                {"circle", {0.1f, 0.14f}, {0.8f, 0.8f}, cara},
                                {"circle", {0.24f, 0.52f}, {0.28f, 0.24f}, Mezcla(cara, kBlanco, 0.35f)}};
                // A rock of 3 life has no cracks at n = 3, one at n = 2 and two at n = 1.
                const int grietas = roca.vidas[v] - n;
                for (int g = 0; g < grietas; ++g) {
                    // Columns repeat every three cracks and rows every two, so the first six fall
                    // in different places: crack 0 at (0.25, 0.3), crack 3 at (0.25, 0.44). From
                    // the seventh on they would cover earlier ones.
                    const float x = 0.25f + 0.17f * static_cast<float>(g % 3), y = 0.3f + 0.14f * static_cast<float>(g % 2);
                    // A crack is an upright strip with a short bar across it.
                    s.push_back({"", {x, y}, {0.06f, 0.34f}, Oscuro(roca.color, 0.35f)});
                    s.push_back({"", {x - 0.08f, y + 0.14f}, {0.2f, 0.05f}, Oscuro(roca.color, 0.35f)});
                }
                e.RegisterSprite(RocaSprite(t, v, n), std::move(s));
            }
        }
    }
    // The seed takes its tint from the plant with the same index, so the buried picture and the
    // plant share a colour.
    for (size_t t = 0; t < kSemillas; ++t) {
        const Color c = ColorPlanta(d, t);
        e.RegisterSprite("semillaGrid:" + std::to_string(t),
                         {{"circle", {0.1f, 0.1f}, {0.8f, 0.8f}, Mezcla(c, kBlanco, 0.25f)},
                          {"circle", {0.22f, 0.18f}, {0.56f, 0.64f}, Oscuro(c, 0.8f)},
                          {"circle", {0.34f, 0.55f}, {0.16f, 0.16f}, Mezcla(c, kBlanco, 0.7f)},
                          {"rounded", {0.46f, 0.7f}, {0.08f, 0.25f}, kVerde}});
    }
    for (size_t k = 0; k < PlanetsData::kPlanetas; ++k) {
        const PlanetLook& l = p.planetas[k];
        const std::string n = std::to_string(k);
        e.RegisterSprite("planeta:" + n, {{"circle", {0.05f, 0.05f}, {0.9f, 0.9f}, l.boton},
                                          {"circle", {0.2f, 0.45f}, {0.35f, 0.3f}, Mezcla(l.boton, kBlanco, 0.35f)},
                                          {"circle", {0.55f, 0.2f}, {0.2f, 0.18f}, Oscuro(l.boton, 0.7f)},
                                          {"rounded", {0.0f, 0.46f}, {1.0f, 0.07f}, Mezcla(l.boton, kBlanco, 0.6f)}});
        // Keeps the disc, highlight and band of the open picture in fixed greys, so a locked
        // planet does not give away its colour. Planetas swaps it for the open one in
        // ComprobarAcceso.
        e.RegisterSprite("planeta:" + n + ".cerrado", {{"circle", {0.05f, 0.05f}, {0.9f, 0.9f}, {0.3f, 0.3f, 0.38f, 1}},
                                                       {"circle", {0.2f, 0.45f}, {0.35f, 0.3f}, {0.4f, 0.4f, 0.48f, 1}},
                                                       {"rounded", {0.0f, 0.46f}, {1.0f, 0.07f}, {0.5f, 0.5f, 0.56f, 1}}});
        // Backgrounds reach past their square (the renderer draws layers in the rectangle's centred
        // square) so that one picture fills a wide screen.
        e.RegisterSprite("fondoGrid:" + n + ".0", {{"", {-2, -0.1f}, {5, 1.2f}, Oscuro(l.fondo2, 0.55f)},
                                                   {"", {-2, -0.1f}, {5, 0.3f}, Oscuro(l.fondo2, 0.75f)},
                                                   {"", {-2, 0.75f}, {5, 0.08f}, Oscuro(l.fondo2, 0.65f)},
                                                   {"", {-2, 0.4f}, {5, 0.05f}, Oscuro(l.fondo2, 0.65f)}});
        // The dark layer is slightly wider and taller than the lighter one over it, which leaves a
        // thin edge round the slab.
        e.RegisterSprite("fondoGrid:" + n + ".1", {{"rounded", {-0.04f, -0.5f}, {1.08f, 2.0f}, Oscuro(l.fondo, 0.45f)},
                                                   {"rounded", {-0.01f, -0.48f}, {1.02f, 1.96f}, l.fondo}});
        // Eight bands blend from `degradado` at b = 0 to `fondo` at b = 7. Each is 0.13 high but
        // placed 0.125 apart, and the small overlap hides seams between them.
        LayeredSprite grad;
        for (int b = 0; b < 8; ++b)
            grad.push_back({"", {-3, 0.125f * static_cast<float>(b)}, {7, 0.13f},
                            Mezcla(l.degradado, l.fondo, static_cast<float>(b) / 7.0f)});
        e.RegisterSprite("degradado:" + n, std::move(grad));
        e.RegisterSprite("estela:" + n, {{"rounded", {0.15f, 0}, {0.7f, 1}, Oscuro(l.degradado, 0.6f)},
                                         {"rounded", {0.3f, 0}, {0.4f, 1}, Oscuro(l.degradado, 0.4f)}});
        e.RegisterSprite("fondoCristal:" + n, {{"", {-2, -0.1f}, {5, 1.2f}, l.fondo},
                                               {"circle", {-0.6f, 0.6f}, {0.18f, 0.3f}, Oscuro(l.fondo, 0.85f)},
                                               {"circle", {1.3f, 0.2f}, {0.16f, 0.28f}, Oscuro(l.fondo, 0.85f)},
                                               {"circle", {0.1f, 0.1f}, {0.12f, 0.18f}, Oscuro(l.fondo, 0.9f)},
                                               {"circle", {0.8f, 0.75f}, {0.1f, 0.16f}, Mezcla(l.fondo, kBlanco, 0.1f)},
                                               {"circle", {-1.1f, 0.2f}, {0.2f, 0.14f}, Mezcla(l.fondo, kBlanco, 0.08f)}});
    }
    for (size_t id = 0; id < PlanetsData::kCristales; ++id) {
        const Color c = ColorMineral(d, id);
        // The first layer is a halo, the mineral's colour at a quarter of full opacity, so the
        // background shows through round the crystal.
        e.RegisterSprite("cristal:" + std::to_string(id),
                         {{"circle", {0, 0}, {1, 1}, {c.r, c.g, c.b, 0.25f}},
                          {"rounded", {0.36f, 0.08f}, {0.3f, 0.84f}, Oscuro(c, 0.8f)},
                          {"rounded", {0.14f, 0.16f}, {0.26f, 0.6f}, c},
                          {"rounded", {0.6f, 0.2f}, {0.26f, 0.5f}, Oscuro(c, 0.9f)},
                          {"rounded", {0.42f, 0.22f}, {0.1f, 0.6f}, Mezcla(c, kBlanco, 0.65f)},
                          {"rounded", {0.19f, 0.3f}, {0.06f, 0.3f}, Mezcla(c, kBlanco, 0.55f)}});
    }
    e.RegisterSprite("bomba", {{"circle", {0.08f, 0.02f}, {0.84f, 0.84f}, {0.16f, 0.14f, 0.2f, 1}},
                               {"circle", {0.25f, 0.45f}, {0.22f, 0.22f}, {0.45f, 0.42f, 0.5f, 1}},
                               {"rounded", {0.44f, 0.8f}, {0.12f, 0.16f}, {0.6f, 0.5f, 0.3f, 1}},
                               {"circle", {0.42f, 0.88f}, {0.16f, 0.12f}, {1, 0.6f, 0.1f, 1}}});
    e.RegisterSprite("taladro", {{"rounded", {0.2f, 0.4f}, {0.6f, 0.6f}, {0.85f, 0.55f, 0.15f, 1}},
                                 {"rounded", {0.3f, 0.15f}, {0.4f, 0.35f}, {0.75f, 0.78f, 0.85f, 1}},
                                 {"circle", {0.4f, 0.0f}, {0.2f, 0.22f}, {0.6f, 0.63f, 0.7f, 1}},
                                 {"circle", {0.36f, 0.62f}, {0.28f, 0.26f}, {0.55f, 0.85f, 1, 1}}});
    const Color onda{0.3f, 0.75f, 1, 1}, laser{1, 0.35f, 0.4f, 1}, gris{0.4f, 0.4f, 0.45f, 1};
    // Wave buttons get a ring round a dot, made by laying mark, background and mark colours over
    // one another; laser buttons get a bar with a dot in the middle.
    auto herramienta = [&e](const std::string& n, Color fondo, Color marca, bool ondaForma) {
        LayeredSprite s{{"circle", {0, 0}, {1, 1}, fondo}};
        if (ondaForma) {
            s.push_back({"circle", {0.2f, 0.2f}, {0.6f, 0.6f}, marca});
            s.push_back({"circle", {0.3f, 0.3f}, {0.4f, 0.4f}, fondo});
            s.push_back({"circle", {0.4f, 0.4f}, {0.2f, 0.2f}, marca});
        } else {
            s.push_back({"rounded", {0.44f, 0.15f}, {0.12f, 0.7f}, marca});
            s.push_back({"circle", {0.35f, 0.35f}, {0.3f, 0.3f}, marca});
        }
        e.RegisterSprite(n, std::move(s));
    };
    // A selected tool has the bright background and a white mark, an unselected one the dark
    // background and a coloured mark. Only the wave has a grey picture too.
    herramienta("herr:onda", Oscuro(onda, 0.45f), onda, true);
    herramienta("herr:onda.sel", onda, kBlanco, true);
    herramienta("herr:onda.no", Oscuro(gris, 0.6f), gris, true);
    herramienta("herr:laser", Oscuro(laser, 0.45f), laser, false);
    herramienta("herr:laser.sel", laser, kBlanco, false);
    e.RegisterSprite("pestana:on", {{"rounded", {0, 0}, {1, 1}, {0.98f, 0.66f, 0.25f, 1}}});
    e.RegisterSprite("pestana:off", {{"rounded", {0, 0}, {1, 1}, {0.3f, 0.27f, 0.55f, 1}}});
    e.RegisterSprite("bateria", {{"rounded", {0, 0}, {1, 1}, {0.1f, 0.3f, 0.15f, 1}},
                                 {"rounded", {0.1f, 0.12f}, {0.8f, 0.76f}, {0.4f, 0.95f, 0.5f, 1}}});
}

// The order matters: sprites, prefabs, canvas, then wiring. The component pointers stay null until
// BuildWidgets has run its callbacks, and listeners copy those pointers because the local
// variables are gone by the time a button is pressed.
void BuildPlanetas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const GameData& d = ctx.data;
    const PlanetsData& pd = d.planets;
    RegisterPlanetSprites(e, d);

    // ---- the pieces the mini-games make while they run ----
    const Prefab* casilla = Registrar(e, d, "Casilla", "planetas.casilla");
    const Prefab* semillaPre = Registrar(e, d, "SemillaGrid", "planetas.semilla");
    // Makes the step that puts AnimDisparo on a shot effect and marks whose it is: 1 for the wave,
    // 0 for the laser. The inner function copies `id`, as it runs after the outer one has
    // returned.
    auto disparo = [](int id) { return [id](GameObject& root) { root.AddComponent<AnimDisparo>()->ID = id; }; };
    const Prefab* preOnda = Registrar(e, d, "Onda", "planetas.onda", 0, disparo(1));
    const Prefab* preRayo = Registrar(e, d, "Rayo", "planetas.rayo", 0, disparo(0));
    const Prefab* prePolvo =
        Registrar(e, d, "Polvo", "planetas.polvo", 0, [](GameObject& root) { root.AddComponent<AnimPolvoDisp>(); });
    // Kept in id order, so a crystal's id is also its place in campo->Cristales. The id is stored
    // in a uint8_t, which limits the data to 256 crystals.
    std::vector<const Prefab*> cristales;
    for (int id = 0; id < kCristales; ++id) {
        // Crystal ids pair up per mineral: the even one is the small crystal, the odd one the large.
        const char* forma = id % 2 == 1 ? "planetas.cristal.grande" : "planetas.cristal.pequeno";
        cristales.push_back(Registrar(e, d, "Cristal" + std::to_string(id), forma, id, [id](GameObject& root) {
            root.AddComponent<Cristal>()->IDCristal = static_cast<uint8_t>(id);
        }));
    }
    const Prefab* bomba = Registrar(e, d, "Bomba", "planetas.bomba", 0, [](GameObject& root) { root.AddComponent<Bomba>(); });
    std::vector<const Prefab*> estelas;
    for (int p = 0; p < kPlanetas; ++p)
        estelas.push_back(Registrar(e, d, "Estela" + std::to_string(p), "planetas.estela", p, [p](GameObject& root) {
            // Registrar runs this after the widget is applied, so the RectTransform fetched here
            // is already on the object.
            auto* est = root.AddComponent<Estela>();
            est->rect = root.GetComponent<RectTransform>();
            est->planeta = p;
        }));

    // ---- the canvas: the data lays it out; the steps below add the game's components where they belong ----
    Planetas* pl = nullptr;
    // The callbacks below capture these by reference and fill them while the canvas is being
    // built.
    GeneradorGrid* grid = nullptr;
    GeneradorCristales* campo = nullptr;
    Taladro* tal = nullptr;
    WidgetWiring w;
    // Tells the layout how many copies to make of each repeated widget, so the data needs no copy
    // per planet, layer or battery segment.
    w.counts = {{"planetas", kPlanetas},
                {"capas", static_cast<int>(PlanetsData::kCapasMax)},
                {"segmentosGrid", pd.segmentosGrid},
                {"segmentosCristales", pd.segmentosCristales}};
    w.made["planetas"] = [&pl](GameObject& o) { pl = o.AddComponent<Planetas>(); };
    w.made["grid"] = [&grid](GameObject& o) { grid = o.AddComponent<GeneradorGrid>(); };
    w.made["campo"] = [&campo](GameObject& o) { campo = o.AddComponent<GeneradorCristales>(); };
    w.made["taladro"] = [&tal](GameObject& o) { tal = o.AddComponent<Taladro>(); };
    // Uses `grid`, so the layout must make the "grid" widget before "gridMusica"; the same holds
    // for "campo" and "campoMusica" on the next line.
    w.made["gridMusica"] = [&grid](GameObject& o) { grid->MusicaMiniJuego = o.AddComponent<MusicaMini>(); };
    w.made["campoMusica"] = [&campo](GameObject& o) { campo->MusicaMiniJuego = o.AddComponent<MusicaMini>(); };
    w.made["transicion"] = [](GameObject& o) { o.AddComponent<Cortina>(); };
    // Copies the pointer as it stands now, which requires the grid component to exist by the time
    // this widget is done. The copy is what AlMostrar calls on each later showing, long after the
    // local variable has gone.
    w.done["gridJuego"] = [&grid](GameObject& o) { o.AddComponent<AlMostrar>()->mostrado = [g = grid] { g->AlMostrar(); }; };
    w.done["campoJuego"] = [&campo](GameObject& o) { o.AddComponent<AlMostrar>()->mostrado = [c = campo] { c->AlMostrar(); }; };
    w.done["ayuda"] = [](GameObject& o) { o.AddComponent<AyudaTal>(); };
    // Runs the callbacks above; each lookup through `w` from here on depends on it.
    GameObject* canvasObj = BuildWidgets(e, RequireWidget(d, "planetas.expedicion"), nullptr, w);
    auto* canvas = canvasObj->GetComponent<Canvas>();

    // ---- the planet menu ----
    for (int p = 0; p < kPlanetas; ++p) {
        // One entry per planet goes into each list, in planet order, because Planetas uses the
        // planet's id as the index into all of them.
        pl->PlanetaAct.push_back("planeta:" + std::to_string(p));
        pl->PlanetaDes.push_back("planeta:" + std::to_string(p) + ".cerrado");
        pl->Canciones.push_back(pd.planetas[static_cast<size_t>(p)].musica);
        pl->Dinero.push_back(pd.planetas[static_cast<size_t>(p)].precio);
    }
    pl->Pulsado = {"pestana:on", "pestana:on"};
    pl->Deselecc = {"pestana:off", "pestana:off"};
    pl->MenuPlaneta = w.One("menu");
    // Tab 0 is minerals and tab 1 seeds, the order Planetas::Pestana expects for pictures and
    // IrPlaneta's choice follows.
    pl->ImBot = Componentes<Image>(w, "pestana");
    const auto pestanas = Componentes<Button>(w, "pestana");
    // at() throws if the layout has fewer than two tabs, so a broken layout stops here and not at
    // a later press.
    pestanas.at(0)->AddListener([pl] { pl->Minar(); });
    pestanas.at(1)->AddListener([pl] { pl->Semillas(); });
    pl->BotonesPlanetas = w.All("planeta");
    // Needs a "planeta" widget for each planet, in planet order: the button's position becomes the
    // id that IrPlaneta charges for.
    for (int p = 0; p < kPlanetas; ++p)
        pl->BotonesPlanetas[static_cast<size_t>(p)]->GetComponent<Button>()->AddListener([pl, p] { pl->IrPlaneta(p); });
    pl->BotonImPla = Componentes<Image>(w, "planetaImagen");
    pl->Textos = Componentes<Text>(w, "precio");
    pl->Atras = w.One("atras");
    pl->Atras->GetComponent<Button>()->AddListener([pl] { pl->Cerrar(); });
    const auto transiciones = w.All("transicion");
    const auto naves = w.All("nave");
    // Pairs overlay k with ship k, so the layout must give each transition its own ship.
    for (size_t k = 0; k < transiciones.size(); ++k) {
        auto* cortina = transiciones[k]->GetComponent<Cortina>();
        cortina->img = transiciones[k]->GetComponent<Image>();
        cortina->nave = naves[k]->GetComponent<RectTransform>();
    }
    // The first transition in the layout is the way out and the second the way back.
    pl->TransicionIr = transiciones.at(0);
    pl->TransVue = transiciones.at(1);

    // ---- the digging grid ----
    GameObject* gJuego = w.One("gridJuego");
    grid->Juego = gJuego;
    grid->canv = canvas;
    grid->planetas = pl;
    grid->escala = pd.escala;
    grid->AjustePantalla = kAjusteGrid;
    for (size_t t = 0; t < pd.rocas.size(); ++t) {
        TipRoc roca;
        // Follows the same type, variant and life order as the registration loop. A rock of 3 life
        // gets names ending in .1, .2 and .3 at positions 0, 1 and 2.
        for (size_t v = 0; v < pd.rocas[t].vidas.size(); ++v) {
            RaidSprites rs;
            for (int n = 1; n <= pd.rocas[t].vidas[v]; ++n) rs.sprites.push_back(RocaSprite(t, v, n));
            roca.Sprites.push_back(std::move(rs));
        }
        grid->TiposRoca.push_back(std::move(roca));
    }
    // Copies the layer tables, keeping the order planet, then layer.
    for (const auto& capas : pd.capas) {
        ListCapasPlanetas l;
        for (const auto& c : capas) l.Capa.push_back({c.TipoRoca, c.Frecuencias});
        grid->TipoCapa.push_back(std::move(l));
    }
    // Only damage and battery cost are set from the data here; the shapes in Coordenadas are left
    // alone.
    for (size_t i = 0; i < 2; ++i) {
        grid->herramientas[i].Dmg = pd.herramientas[i].Dmg;
        grid->herramientas[i].GastoBateria = pd.herramientas[i].GastoBateria;
    }
    for (size_t t = 0; t < kSemillas; ++t) {
        // Must be spelled as in RegisterPlanetSprites, which registers one picture for each of the
        // same kSemillas indexes.
        grid->semillas[t].Imagen = "semillaGrid:" + std::to_string(t);
        grid->semillas[t].TamanoImagen = pd.TamanoImagen[t];
    }
    for (int p = 0; p < kPlanetas; ++p) {
        grid->Fondo0.push_back("fondoGrid:" + std::to_string(p) + ".0");
        grid->Fondo1.push_back("fondoGrid:" + std::to_string(p) + ".1");
        grid->Canciones.push_back(pd.planetas[static_cast<size_t>(p)].musica);
    }
    grid->PreCasilla = casilla;
    grid->PreSemilla = semillaPre;
    grid->PreOnda = preOnda;
    grid->PreRayo = preRayo;
    grid->PrePolvo = prePolvo;
    // The backgrounds: the screen's, then the slab of rock's (the planet's second background).
    grid->Fondos = {w.One("gridFondo")->GetComponent<Image>(), w.One("tablero")->GetComponent<Image>()};
    {
        // The slab and the first cell's place follow the cell spacing at the grid's screen fit.
        const float F = 1 / GeneradorGrid::kFactorReferencia * kAjusteGrid;
        // At this fit a column is about 60.06 wide (156.2 / 1.690498 × 0.65) and a row about 52.60
        // high. The same factor goes to the grid as AjustePantalla, so slab and cells have to
        // change together.
        const float H = GeneradorGrid::EspacioHC * F, V = GeneradorGrid::EspacioVC * F;
        // 6.1 cells, about 366 units, covers the five columns with a margin for the shifted rows
        // of a hexagonal layout and the edge.
        w.One("tablero")->GetComponent<RectTransform>()->sizeDelta = {H * 6.1f, 700};
        grid->PosicionInicio = w.One("posicionInicio");
        // Half of the eleven gaps between twelve rows is 5.5, so the rows are centred 12 units
        // above the middle: the first lies near y = 301. Likewise 2.25 is half of four column gaps
        // plus the half-cell shift, which puts x near -135.
        grid->PosicionInicio->GetComponent<RectTransform>()->anchoredPosition = {-2.25f * H, 5.5f * V + 12};
    }
    // Layout order is layer order here, because Grid and Padre share the layer index.
    grid->Padre = w.All("capa");
    grid->CapaRecompensas = w.All("recompensas");
    grid->PadreRayos = w.One("rayos");
    grid->PadrePolvo = w.One("polvo");
    grid->SemIma = Componentes<Image>(w, "semillaIcono");
    grid->SemTex = Componentes<Text>(w, "semillaCuenta");
    grid->Baterias = w.All("gridSegmento");  // the first ones empty first: the top of the bar
    // Read by position: wave, wave selected, wave greyed, laser, laser selected. Adding a picture
    // in the middle would shift the others.
    grid->BotonesSpr = {"herr:onda", "herr:onda.sel", "herr:onda.no", "herr:laser", "herr:laser.sel"};
    grid->BotOnda = w.One("botOnda")->GetComponent<Button>();
    grid->BotLaser = w.One("botLaser")->GetComponent<Button>();
    // The ids follow the order of BotonIm below: 0 for the wave, 1 for the laser.
    grid->BotOnda->AddListener([grid] { grid->Pulsar(0); });
    grid->BotLaser->AddListener([grid] { grid->Pulsar(1); });
    grid->BotonIm = {w.One("botOnda")->GetComponent<Image>(), w.One("botLaser")->GetComponent<Image>()};
    grid->MenuFinal = w.One("gridFinal");
    grid->RecompensasIm = Componentes<Image>(w, "gridPremioIcono");
    grid->RecompensaFinal = Componentes<Text>(w, "gridPremio");
    grid->Soporte = w.One("soporte");
    grid->BotonAd = w.One("botonAd");
    grid->BotonAd->GetComponent<Button>()->AddListener([grid] { grid->PedirAnuncio(); });
    w.One("gridVolver")->GetComponent<Button>()->AddListener([grid] { grid->ReclamarYa(); });

    // ---- the crystal field ----
    campo->Juego = w.One("campoJuego");
    campo->canv = canvas;
    campo->planetas = pl;
    campo->Margenes = pd.Margenes;
    campo->FrecuenciaCristales = pd.FrecuenciaCristales;
    campo->FrecuenciaBomba = pd.FrecuenciaBomba;
    campo->Cristales = cristales;
    campo->PreBomba = bomba;
    campo->ColoresMineral = d.mineralColors;
    campo->Fondos = Componentes<Image>(w, "campoFondo");
    for (int p = 0; p < kPlanetas; ++p) {
        // One gradient and one clip per planet, in planet order, like the grid's backgrounds
        // above.
        campo->Degradados.push_back("degradado:" + std::to_string(p));
        campo->Canciones.push_back(pd.planetas[static_cast<size_t>(p)].musica);
    }
    campo->DegradadoIm = w.One("degradado")->GetComponent<Image>();
    campo->PadreCristales = w.One("padreCristales");
    campo->PadreBomba = w.One("padreBomba");
    tal->canv = canvas;
    tal->Padre = w.All("padreEstela");
    // Trail prefabs are in planet order, each already carrying its planet's number.
    tal->PreEstela = estelas;
    tal->anim = w.One("taladroModelo");
    campo->Tala = tal;
    // The same widget whose callback added Taladro, so this rectangle belongs to the drill that
    // campo->Tala points to.
    campo->TalaRect = w.One("taladro")->GetComponent<RectTransform>();
    // Only the height comes from the planet data; x stays where the layout put it.
    w.One("destruir")->GetComponent<RectTransform>()->anchoredPosition.y = pd.destruir;
    campo->MinIm = Componentes<Image>(w, "mineralIcono");
    // Icon i takes mineral colour i, and white when the data has no colour for it.
    for (size_t i = 0; i < campo->MinIm.size(); ++i) campo->MinIm[i]->color = ColorMineral(d, i);
    campo->MinText = Componentes<Text>(w, "mineralCuenta");
    campo->SliderBateria = w.All("campoSegmento");  // the left ones empty first
    campo->ToqueMenu = w.One("toque");
    campo->slider = w.One("barra")->GetComponent<Slider>();
    // AyudaTal was added by the "ayuda" callback, so this lookup works only after BuildWidgets.
    w.One("ayuda")->GetComponent<AyudaTal>()->AyudaDedo = w.One("dedo");
    campo->MenuFinal = w.One("campoFinal");
    campo->Titulo = w.One("campoTitulo")->GetComponent<Text>();
    campo->TextoTitulo = pd.tituloCristales;
    campo->RecoIm = Componentes<Image>(w, "campoPremioIcono");
    campo->RecoText = Componentes<Text>(w, "campoPremio");
    w.One("campoVolver")->GetComponent<Button>()->AddListener([campo] { campo->Fin(); });

    pl->Semilla = grid;
    pl->Mineral = campo;
    // The order is fixed by Planetas: IrPlaneta shows entry 0 for seeds and TransDes shows entry 1
    // for minerals.
    pl->Minijugos = {gJuego, campo->Juego};

    // The planet button on the main display.
    WidgetWiring hud;
    // This button hangs from the main display, not from the canvas above, so it can be pressed
    // while the menu is closed. It can call Abrir at any time, since Abrir itself refuses while
    // movement is off.
    BuildWidgets(e, RequireWidget(d, "planetas.boton"), ctx.hud, hud)->GetComponent<Button>()->AddListener([pl] { pl->Abrir(); });
}

}  // namespace nebula
