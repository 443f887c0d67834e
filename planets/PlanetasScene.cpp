#include "planets/PlanetasScene.h"

#include <algorithm>
#include <string>

#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "planets/AlMostrar.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/MusicaMini.h"
#include "planets/Planetas.h"
#include "planets/Taladro.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Every per-planet, per-crystal and per-seed piece below is made once for each entry of the data.
constexpr int kPlanetas = static_cast<int>(PlanetsData::kPlanetas);
constexpr int kCristales = static_cast<int>(PlanetsData::kCristales);
constexpr size_t kSemillas = PlanetsData::kSemillas;

constexpr int kOrdenExpedicion = 20;  // above the windows canvas
// Share of the reference cell spacing at which the twelve rows fit a 720-pixel-high screen.
constexpr float kAjusteGrid = 0.65f;
constexpr float kAlturaTaladro = 190;

const Color kBlanco{1, 1, 1, 1};
const Color kPanel{0.13f, 0.11f, 0.3f, 0.96f};
const Color kOro{1, 0.83f, 0.3f, 1};
const Color kVerde{0.3f, 0.78f, 0.45f, 1};

Color Mezcla(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Oscuro(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

std::string RocaSprite(size_t tipo, size_t variante, int vida) {
    return "roca:" + std::to_string(tipo) + "." + std::to_string(variante) + "." + std::to_string(vida);
}

Color ColorPlanta(const GameData& d, size_t t) {
    if (t < d.plants.size() && !d.plants[t].colors.empty()) return d.plants[t].colors.begin()->second;
    return kVerde;
}

Color ColorMineral(const GameData& d, size_t m) { return m < d.mineralColors.size() ? d.mineralColors[m] : kBlanco; }

void Ver(GameObject* o, bool on) { o->SetActive(on); }

// A full-screen overlay that fades in over the first part of a transition.
class Cortina final : public Component {
    NEBULA_COMPONENT(Cortina)
public:
    Image* img = nullptr;
    RectTransform* nave = nullptr;
    void OnEnable() override { StartCoroutine(Animar()); }

private:
    Routine Animar() {
        const float total = Planetas::TiempoTrans;
        for (float t = 0; t < total; t += static_cast<float>(engine().time.deltaTime)) {
            if (img) img->color.a = std::min(1.0f, t / 0.3f);
            if (nave) nave->anchoredPosition = {-700 + 1400 * t / total, 40 * (t / total - 0.5f)};
            co_await NextFrame();
        }
    }
};

}  // namespace

void RegisterPlanetSprites(Engine& e, const GameData& d) {
    const PlanetsData& p = d.planets;
    // Rock cells: a rim, a face whose tone tells the variant, and one crack per life lost.
    for (size_t t = 0; t < p.rocas.size(); ++t) {
        const RockTypeData& roca = p.rocas[t];
        for (size_t v = 0; v < roca.vidas.size(); ++v) {
            const Color cara = Mezcla(roca.color, kBlanco, 0.08f * static_cast<float>(v));
            for (int n = 1; n <= roca.vidas[v]; ++n) {
                // The rim overlaps the neighbours' so nothing below shows between cells.
                LayeredSprite s{{"", {-0.06f, -0.1f}, {1.12f, 1.2f}, Oscuro(roca.color, 0.5f)},
                                {"rounded", {0.04f, 0.06f}, {0.92f, 0.9f}, Oscuro(cara, 0.8f)},
                                {"circle", {0.1f, 0.14f}, {0.8f, 0.8f}, cara},
                                {"circle", {0.24f, 0.52f}, {0.28f, 0.24f}, Mezcla(cara, kBlanco, 0.35f)}};
                const int grietas = roca.vidas[v] - n;
                for (int g = 0; g < grietas; ++g) {
                    const float x = 0.25f + 0.17f * static_cast<float>(g % 3), y = 0.3f + 0.14f * static_cast<float>(g % 2);
                    s.push_back({"", {x, y}, {0.06f, 0.34f}, Oscuro(roca.color, 0.35f)});
                    s.push_back({"", {x - 0.08f, y + 0.14f}, {0.2f, 0.05f}, Oscuro(roca.color, 0.35f)});
                }
                e.RegisterSprite(RocaSprite(t, v, n), std::move(s));
            }
        }
    }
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
        e.RegisterSprite("planeta:" + n + ".cerrado", {{"circle", {0.05f, 0.05f}, {0.9f, 0.9f}, {0.3f, 0.3f, 0.38f, 1}},
                                                       {"circle", {0.2f, 0.45f}, {0.35f, 0.3f}, {0.4f, 0.4f, 0.48f, 1}},
                                                       {"rounded", {0.0f, 0.46f}, {1.0f, 0.07f}, {0.5f, 0.5f, 0.56f, 1}}});
        // Backgrounds reach past their square (the renderer draws layers in the rectangle's centred
        // square) so that one picture fills a wide screen.
        e.RegisterSprite("fondoGrid:" + n + ".0", {{"", {-2, -0.1f}, {5, 1.2f}, Oscuro(l.fondo2, 0.55f)},
                                                   {"", {-2, -0.1f}, {5, 0.3f}, Oscuro(l.fondo2, 0.75f)},
                                                   {"", {-2, 0.75f}, {5, 0.08f}, Oscuro(l.fondo2, 0.65f)},
                                                   {"", {-2, 0.4f}, {5, 0.05f}, Oscuro(l.fondo2, 0.65f)}});
        e.RegisterSprite("fondoGrid:" + n + ".1", {{"rounded", {-0.04f, -0.5f}, {1.08f, 2.0f}, Oscuro(l.fondo, 0.45f)},
                                                   {"rounded", {-0.01f, -0.48f}, {1.02f, 1.96f}, l.fondo}});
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

void BuildPlanetas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const GameData& d = ctx.data;
    const PlanetsData& pd = d.planets;
    RegisterPlanetSprites(e, d);
    const UIBuilder ui{e};
    GameObject* canvasObj = ui.Canvas("Expedicion", kOrdenExpedicion);
    auto* canvas = canvasObj->GetComponent<Canvas>();

    // ---- prefabs ----
    auto imagen = [](GameObject& root, Vec2 size, const std::string& sprite, bool rayos) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->sizeDelta = size;
        auto* img = root.AddComponent<Image>();
        img->sprite = sprite;
        img->raycastTarget = rayos;
        return img;
    };
    const Prefab* casilla = e.RegisterPrefab("Casilla", [imagen](GameObject& root) {
        root.tag = "Casilla";
        imagen(root, {60, 60}, "", true);
    });
    const Prefab* semillaPre = e.RegisterPrefab("SemillaGrid", [&e, imagen](GameObject& root) {
        root.tag = "Recompensa";
        imagen(root, {60, 60}, "", true);
        GameObject* brillo = e.CreateObject("Brillo", &root);
        brillo->AddComponent<RectTransform>()->Stretch();
        auto* img = brillo->AddComponent<Image>();
        img->sprite = "circle";
        img->color = {1, 1, 0.7f, 0.55f};
        img->raycastTarget = false;
        brillo->SetActive(false);
    });
    auto efecto = [imagen](int id, Color c) {
        return [imagen, id, c](GameObject& root) {
            imagen(root, {id ? 150.0f : 70.0f, id ? 150.0f : 70.0f}, "circle", false)->color = c;
            root.AddComponent<AnimDisparo>()->ID = id;
        };
    };
    const Prefab* preOnda = e.RegisterPrefab("Onda", efecto(1, {0.4f, 0.8f, 1, 0.8f}));
    const Prefab* preRayo = e.RegisterPrefab("Rayo", efecto(0, {1, 0.4f, 0.45f, 0.85f}));
    const Prefab* prePolvo = e.RegisterPrefab("Polvo", [imagen](GameObject& root) {
        imagen(root, {100, 100}, "circle", false)->color = {0.85f, 0.78f, 0.65f, 0.45f};
        root.AddComponent<AnimPolvoDisp>();
    });
    std::vector<const Prefab*> cristales;
    for (int id = 0; id < kCristales; ++id) {
        const bool grande = id % 2 == 1;
        cristales.push_back(e.RegisterPrefab("Cristal" + std::to_string(id), [imagen, id, grande](GameObject& root) {
            root.tag = "Cristal";
            imagen(root, grande ? Vec2{150, 150} : Vec2{84, 84}, "cristal:" + std::to_string(id), false);
            root.AddComponent<CircleCollider2D>()->radius = grande ? 60.0f : 30.0f;
            root.AddComponent<Cristal>()->IDCristal = static_cast<uint8_t>(id);
        }));
    }
    const Prefab* bomba = e.RegisterPrefab("Bomba", [imagen](GameObject& root) {
        root.tag = "Bomba";
        imagen(root, {72, 72}, "bomba", false);
        root.AddComponent<CircleCollider2D>()->radius = 28;
        root.AddComponent<Bomba>();
    });
    std::vector<const Prefab*> estelas;
    for (int p = 0; p < kPlanetas; ++p)
        estelas.push_back(e.RegisterPrefab("Estela" + std::to_string(p), [imagen, p](GameObject& root) {
            root.tag = "Estela";
            imagen(root, {56, 24}, "estela:" + std::to_string(p), false);
            root.AddComponent<BoxCollider2D>()->size = {40, 8};
            auto* est = root.AddComponent<Estela>();
            est->rect = root.GetComponent<RectTransform>();
            est->planeta = p;
        }));

    // ---- the planet menu ----
    GameObject* menuObj = e.CreateObject("Planetas", canvasObj);
    menuObj->AddComponent<RectTransform>()->Stretch();
    auto* pl = menuObj->AddComponent<Planetas>();
    for (int p = 0; p < kPlanetas; ++p) {
        pl->PlanetaAct.push_back("planeta:" + std::to_string(p));
        pl->PlanetaDes.push_back("planeta:" + std::to_string(p) + ".cerrado");
        pl->Canciones.push_back(pd.planetas[static_cast<size_t>(p)].musica);
        pl->Dinero.push_back(pd.planetas[static_cast<size_t>(p)].precio);
    }
    pl->Pulsado = {"pestana:on", "pestana:on"};
    pl->Deselecc = {"pestana:off", "pestana:off"};

    // ---- the digging grid ----
    GameObject* gridRaiz = e.CreateObject("Excavacion", canvasObj);
    gridRaiz->AddComponent<RectTransform>()->Stretch();
    auto* grid = gridRaiz->AddComponent<GeneradorGrid>();
    GameObject* gJuego = ui.Stretched(gridRaiz, "Juego");
    grid->Juego = gJuego;
    grid->canv = canvas;
    grid->planetas = pl;
    grid->escala = pd.escala;
    grid->AjustePantalla = kAjusteGrid;
    for (size_t t = 0; t < pd.rocas.size(); ++t) {
        TipRoc roca;
        for (size_t v = 0; v < pd.rocas[t].vidas.size(); ++v) {
            RaidSprites rs;
            for (int n = 1; n <= pd.rocas[t].vidas[v]; ++n) rs.sprites.push_back(RocaSprite(t, v, n));
            roca.Sprites.push_back(std::move(rs));
        }
        grid->TiposRoca.push_back(std::move(roca));
    }
    for (const auto& capas : pd.capas) {
        ListCapasPlanetas l;
        for (const auto& c : capas) l.Capa.push_back({c.TipoRoca, c.Frecuencias});
        grid->TipoCapa.push_back(std::move(l));
    }
    for (size_t i = 0; i < 2; ++i) {
        grid->herramientas[i].Dmg = pd.herramientas[i].Dmg;
        grid->herramientas[i].GastoBateria = pd.herramientas[i].GastoBateria;
    }
    for (size_t t = 0; t < kSemillas; ++t) {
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
    {
        GameObject* f0 = ui.Stretched(gJuego, "Fondo0");
        auto* i0 = f0->AddComponent<Image>();
        i0->raycastTarget = false;
        grid->Fondos.push_back(i0);
        // The slab of rock: its picture is the planet's second background.
        const float F = 1 / GeneradorGrid::kFactorReferencia * kAjusteGrid;
        const float H = GeneradorGrid::EspacioHC * F, V = GeneradorGrid::EspacioVC * F;
        GameObject* tablero = ui.Group(gJuego, "Tablero", {0.5f, 0.5f}, {0, 0}, {H * 6.1f, 700});
        auto* i1 = tablero->AddComponent<Image>();
        i1->raycastTarget = false;
        grid->Fondos.push_back(i1);
        GameObject* base = ui.Stretched(tablero, "Base");  // sibling place 0
        (void)base;
        for (size_t k = 0; k < PlanetsData::kCapasMax; ++k) grid->Padre.push_back(ui.Stretched(tablero, "Capa" + std::to_string(k)));
        for (int a = 0; a < 2; ++a) grid->CapaRecompensas.push_back(ui.Stretched(tablero, "Recompensas" + std::to_string(a)));
        grid->PosicionInicio = ui.Group(tablero, "PosicionInicio", {0.5f, 0.5f}, {-2.25f * H, 5.5f * V + 12}, {1, 1});
        grid->PadreRayos = ui.Stretched(gJuego, "Rayos");
        grid->PadrePolvo = ui.Stretched(gJuego, "PolvoDisparos");
    }
    // Seed counters on the left, the battery and the tools on the right.
    for (int i = 0; i < 2; ++i) {
        GameObject* fila = ui.Box(gJuego, "Semilla" + std::to_string(i), {0, 1}, {150, -70.0f - 90.0f * static_cast<float>(i)},
                                  {220, 76}, "panel", {0.1f, 0.08f, 0.22f, 0.85f});
        fila->GetComponent<Image>()->raycastTarget = false;
        auto* ic = ui.Icon(fila, "icon:seed", {0, 0.5f}, {44, 0}, {60, 60});
        grid->SemIma.push_back(ic);
        grid->SemTex.push_back(ui.Label(fila, "Cuenta", "x0", 40, {0.5f, 0.5f}, {30, 0}, {120, 60}));
    }
    GameObject* bat = ui.Box(gJuego, "Bateria", {1, 0.5f}, {-150, 150}, {96, 300}, "panel", {0.1f, 0.08f, 0.22f, 0.85f});
    bat->GetComponent<Image>()->raycastTarget = false;
    for (int s = 0; s < pd.segmentosGrid; ++s) {
        const float alto = 270.0f / static_cast<float>(pd.segmentosGrid);
        GameObject* seg = ui.Box(bat, "Segmento" + std::to_string(s), {0.5f, 0}, {0, 15 + alto * (static_cast<float>(pd.segmentosGrid - 1 - s) + 0.5f)},
                                 {64, alto - 8}, "bateria", kBlanco);
        seg->GetComponent<Image>()->raycastTarget = false;
        grid->Baterias.push_back(seg);  // the first ones empty first: the top of the bar
    }
    grid->BotonesSpr = {"herr:onda", "herr:onda.sel", "herr:onda.no", "herr:laser", "herr:laser.sel"};
    for (int t = 0; t < 2; ++t) {
        GameObject* b = ui.Box(gJuego, t == 0 ? "BotOnda" : "BotLaser", {1, 0.5f}, {-150, -70.0f - 140.0f * static_cast<float>(t)},
                               {120, 120}, grid->BotonesSpr[t == 0 ? 1 : 3], kBlanco);
        auto* boton = b->AddComponent<Button>();
        boton->AddListener([grid, t] { grid->Pulsar(t); });
        grid->BotonIm.push_back(b->GetComponent<Image>());
        (t == 0 ? grid->BotOnda : grid->BotLaser) = boton;
    }
    {
        GameObject* fin = ui.Box(gJuego, "MenuFinal", {0.5f, 0.5f}, {0, 0}, {560, 420}, "panel", kPanel);
        grid->MenuFinal = fin;
        ui.Icon(fin, "icon:seed", {0.5f, 1}, {0, -60}, {80, 80});
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -110.0f : 110.0f;
            grid->RecompensasIm.push_back(ui.Icon(fin, "icon:seed", {0.5f, 0.5f}, {x - 40, 40}, {80, 80}));
            grid->RecompensaFinal.push_back(ui.Label(fin, "Recompensa" + std::to_string(i), "x 0", 40, {0.5f, 0.5f}, {x + 40, 40}, {110, 60}));
        }
        GameObject* soporte = ui.Box(fin, "Soporte", {0.5f, 0}, {-120, 80}, {200, 90}, "rounded", {0.25f, 0.2f, 0.5f, 1});
        grid->Soporte = soporte;
        ui.Label(soporte, "Mas", "+20", 34, {0.5f, 0.5f}, {-40, 0}, {90, 60});
        GameObject* ad = ui.Box(soporte, "BotonAd", {1, 0.5f}, {-50, 0}, {80, 70}, "rounded", kOro);
        ad->AddComponent<Button>()->AddListener([grid] { grid->PedirAnuncio(); });
        ui.Icon(ad, "icon:star", {0.5f, 0.5f}, {}, {50, 50});
        grid->BotonAd = ad;
        GameObject* salir = ui.Box(fin, "Volver", {0.5f, 0}, {130, 80}, {200, 90}, "rounded", kVerde);
        salir->AddComponent<Button>()->AddListener([grid] { grid->ReclamarYa(); });
        ui.Label(salir, "Texto", "OK", 44, {0.5f, 0.5f}, {}, {180, 80});
        fin->SetActive(false);
    }
    GameObject* gMusica = e.CreateObject("MusicaMini", gJuego);
    grid->MusicaMiniJuego = gMusica->AddComponent<MusicaMini>();
    gJuego->AddComponent<AlMostrar>()->mostrado = [grid] { grid->AlMostrar(); };
    gJuego->SetActive(false);

    // ---- the crystal field ----
    GameObject* campoRaiz = e.CreateObject("Mineria", canvasObj);
    campoRaiz->AddComponent<RectTransform>()->Stretch();
    auto* campo = campoRaiz->AddComponent<GeneradorCristales>();
    GameObject* cJuego = ui.Stretched(campoRaiz, "Juego");
    campo->Juego = cJuego;
    campo->canv = canvas;
    campo->planetas = pl;
    campo->Margenes = pd.Margenes;
    campo->FrecuenciaCristales = pd.FrecuenciaCristales;
    campo->FrecuenciaBomba = pd.FrecuenciaBomba;
    campo->Cristales = cristales;
    campo->PreBomba = bomba;
    campo->ColoresMineral = d.mineralColors;
    for (int p = 0; p < kPlanetas; ++p) {
        GameObject* f = ui.Stretched(cJuego, "Fondo" + std::to_string(p));
        auto* img = f->AddComponent<Image>();
        img->sprite = "fondoCristal:" + std::to_string(p);
        img->raycastTarget = false;
        campo->Fondos.push_back(img);
        campo->Degradados.push_back("degradado:" + std::to_string(p));
        campo->Canciones.push_back(pd.planetas[static_cast<size_t>(p)].musica);
    }
    {
        GameObject* g = ui.Group(cJuego, "Degradado", {0.5f, 0}, {0, 110}, {1280, 220});
        campo->DegradadoIm = g->AddComponent<Image>();
        campo->DegradadoIm->raycastTarget = false;
        campo->DegradadoIm->color = {1, 1, 1, 0.85f};
    }
    auto* taladroObj = e.CreateObject("Taladro", nullptr);
    std::vector<GameObject*> padresEstela;
    GameObject* rastros = ui.Stretched(cJuego, "Rastros");
    for (int p = 0; p < kPlanetas; ++p) padresEstela.push_back(ui.Stretched(rastros, "Estela" + std::to_string(p)));
    campo->PadreCristales = ui.Stretched(cJuego, "PadreCristales");
    campo->PadreBomba = ui.Stretched(cJuego, "PadreBomba");
    taladroObj->SetParent(cJuego);
    taladroObj->tag = "Taladro";
    UIBuilder::Rect(taladroObj, {0.5f, 0.5f}, {0, kAlturaTaladro}, {120, 150});
    taladroObj->AddComponent<CircleCollider2D>()->radius = 38;
    auto* tal = taladroObj->AddComponent<Taladro>();
    tal->canv = canvas;
    tal->Padre = padresEstela;
    tal->PreEstela = estelas;
    {
        GameObject* modelo = ui.Stretched(taladroObj, "Modelo");
        auto* img = modelo->AddComponent<Image>();
        img->sprite = "taladro";
        img->raycastTarget = false;
        tal->anim = modelo;
    }
    campo->Tala = tal;
    campo->TalaRect = taladroObj->GetComponent<RectTransform>();
    {
        GameObject* destruir = ui.Group(cJuego, "Destruir", {0.5f, 0.5f}, {0, pd.destruir}, {2400, 40});
        destruir->tag = "Destruir";
        destruir->AddComponent<BoxCollider2D>()->size = {2400, 40};
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* fila = ui.Box(cJuego, "Mineral" + std::to_string(i), {0, 1}, {150, -70.0f - 90.0f * static_cast<float>(i)},
                                  {220, 76}, "panel", {0.1f, 0.08f, 0.22f, 0.85f});
        fila->GetComponent<Image>()->raycastTarget = false;
        auto* ic = ui.Icon(fila, "icon:mineral", {0, 0.5f}, {44, 0}, {60, 60}, ColorMineral(d, static_cast<size_t>(i)));
        campo->MinIm.push_back(ic);
        campo->MinText.push_back(ui.Label(fila, "Cuenta", "x0", 40, {0.5f, 0.5f}, {30, 0}, {120, 60}));
    }
    GameObject* cbat = ui.Box(cJuego, "Bateria", {1, 1}, {-170, -60}, {260, 70}, "panel", {0.1f, 0.08f, 0.22f, 0.85f});
    cbat->GetComponent<Image>()->raycastTarget = false;
    for (int s = 0; s < pd.segmentosCristales; ++s) {
        const float ancho = 230.0f / static_cast<float>(pd.segmentosCristales);
        GameObject* seg = ui.Box(cbat, "Segmento" + std::to_string(s), {0, 0.5f}, {15 + ancho * (static_cast<float>(s) + 0.5f), 0},
                                 {ancho - 8, 44}, "bateria", kBlanco);
        seg->GetComponent<Image>()->raycastTarget = false;
        campo->SliderBateria.push_back(seg);  // the left ones empty first
    }
    {
        GameObject* toque = ui.Box(cJuego, "ToqueMenu", {0.5f, 0}, {0, 90}, {420, 90}, "panel", {0.1f, 0.08f, 0.22f, 0.85f});
        toque->GetComponent<Image>()->raycastTarget = false;
        GameObject* barra = ui.Group(toque, "Barra", {0.5f, 0.5f}, {0, 0}, {360, 30});
        campo->slider = barra->AddComponent<Slider>();
        campo->slider->interactable = false;
        campo->slider->wholeNumbers = true;
        campo->ToqueMenu = toque;
        toque->SetActive(false);
        GameObject* ayuda = e.CreateObject("AyudaTal", cJuego);
        ayuda->AddComponent<RectTransform>()->Stretch();
        GameObject* dedo = ui.Box(ayuda, "AyudaDedo", {0.5f, 0.5f}, {110, kAlturaTaladro - 40}, {70, 70}, "circle",
                                  {1, 1, 1, 0.55f});
        dedo->GetComponent<Image>()->raycastTarget = false;
        dedo->SetActive(false);
        ayuda->AddComponent<AyudaTal>()->AyudaDedo = dedo;
    }
    {
        GameObject* fin = ui.Box(cJuego, "MenuFinal", {0.5f, 0.5f}, {0, 0}, {560, 380}, "panel", kPanel);
        campo->MenuFinal = fin;
        ui.Icon(fin, "icon:mineral", {0.5f, 1}, {0, -60}, {80, 80});
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -110.0f : 110.0f;
            campo->RecoIm.push_back(ui.Icon(fin, "icon:mineral", {0.5f, 0.5f}, {x - 40, 30}, {80, 80}));
            campo->RecoText.push_back(ui.Label(fin, "Recompensa" + std::to_string(i), "x0", 40, {0.5f, 0.5f}, {x + 40, 30}, {110, 60}));
        }
        GameObject* salir = ui.Box(fin, "Volver", {0.5f, 0}, {0, 70}, {220, 90}, "rounded", kVerde);
        salir->AddComponent<Button>()->AddListener([campo] { campo->Fin(); });
        ui.Label(salir, "Texto", "OK", 44, {0.5f, 0.5f}, {}, {180, 80});
        fin->SetActive(false);
    }
    GameObject* cMusica = e.CreateObject("MusicaMini", cJuego);
    campo->MusicaMiniJuego = cMusica->AddComponent<MusicaMini>();
    cJuego->AddComponent<AlMostrar>()->mostrado = [campo] { campo->AlMostrar(); };
    cJuego->SetActive(false);

    // ---- the menu's objects, in front of the mini-games ----
    GameObject* menu = ui.Box(canvasObj, "MenuPlaneta", {0.5f, 0.5f}, {0, -10}, {1000, 540}, "panel", kPanel);
    pl->MenuPlaneta = menu;
    for (int t = 0; t < 2; ++t) {
        GameObject* tab = ui.Box(menu, t == 0 ? "Minar" : "Semillas", {0.5f, 1}, {t == 0 ? -120.0f : 120.0f, -70},
                                 {200, 96}, "pestana:off", kBlanco);
        auto* b = tab->AddComponent<Button>();
        if (t == 0) b->AddListener([pl] { pl->Minar(); });
        else b->AddListener([pl] { pl->Semillas(); });
        ui.Icon(tab, t == 0 ? "icon:mineral" : "icon:seed", {0.5f, 0.5f}, {}, {70, 70});
        pl->ImBot.push_back(tab->GetComponent<Image>());
    }
    GameObject* fila = ui.Group(menu, "BotonesPlanetas", {0.5f, 0.5f}, {0, -50}, {960, 260});
    for (int p = 0; p < kPlanetas; ++p) {
        GameObject* b = ui.Box(fila, "Planeta" + std::to_string(p), {0.5f, 0.5f}, {-380.0f + 190.0f * static_cast<float>(p), 0},
                               {176, 250}, "rounded", {0.22f, 0.19f, 0.45f, 1});
        b->AddComponent<Button>()->AddListener([pl, p] { pl->IrPlaneta(p); });
        auto* pic = ui.Box(b, "Imagen", {0.5f, 1}, {0, -80}, {140, 140}, "planeta:" + std::to_string(p) + ".cerrado", kBlanco)
                        ->GetComponent<Image>();
        pic->raycastTarget = false;
        pl->BotonImPla.push_back(pic);
        GameObject* precio = ui.Group(b, "Precio", {0.5f, 0}, {0, 42}, {160, 56});
        ui.Icon(precio, "icon:coin", {0, 0.5f}, {26, 0}, {40, 40});
        Text* txt = ui.Label(precio, "Texto", "", 34, {0.5f, 0.5f}, {20, 0}, {110, 50});
        txt->color = kOro;
        pl->Textos.push_back(txt);
        pl->BotonesPlanetas.push_back(b);
        (void)precio;
    }
    GameObject* atras = ui.Box(canvasObj, "Atras", {0.5f, 0.5f}, {470, 235}, {84, 84}, "circle", {0.85f, 0.3f, 0.35f, 1});
    atras->tag = "Close";
    atras->AddComponent<Button>()->AddListener([pl] { pl->Cerrar(); });
    ui.Icon(atras, "icon:close", {0.5f, 0.5f}, {}, {50, 50});
    pl->Atras = atras;
    menu->SetActive(false);
    atras->SetActive(false);
    // The price labels sit under their own rows; Planetas shows and hides the labels.
    for (Text* t : pl->Textos) (void)t;

    pl->Semilla = grid;
    pl->Mineral = campo;
    pl->Minijugos = {gJuego, cJuego};
    for (int k = 0; k < 2; ++k) {
        GameObject* o = ui.Stretched(canvasObj, k == 0 ? "TransicionIr" : "TransVue");
        auto* img = o->AddComponent<Image>();
        img->color = {0.04f, 0.03f, 0.12f, 1};
        auto* cortina = o->AddComponent<Cortina>();
        cortina->img = img;
        GameObject* nave = ui.Box(o, "Nave", {0.5f, 0.5f}, {}, {160, 90}, "rounded", {0.85f, 0.88f, 0.95f, 1});
        ui.Box(nave, "Cabina", {0.75f, 0.6f}, {}, {40, 34}, "circle", {0.4f, 0.8f, 1, 1});
        ui.Box(nave, "Fuego", {0, 0.5f}, {-30, 0}, {60, 40}, "circle", {1, 0.55f, 0.15f, 1});
        cortina->nave = nave->GetComponent<RectTransform>();
        (k == 0 ? pl->TransicionIr : pl->TransVue) = o;
        o->SetActive(false);
    }

    // The planet button on the main display.
    GameObject* boton = ui.Box(ctx.hud, "BotonPlanetas", {1, 0}, {-80, 200}, {110, 110}, "circle", {0.3f, 0.25f, 0.6f, 1});
    boton->AddComponent<Button>()->AddListener([pl] { pl->Abrir(); });
    ui.Box(boton, "Planeta", {0.5f, 0.5f}, {}, {80, 80}, "planeta:0", kBlanco)->GetComponent<Image>()->raycastTarget = false;
    (void)Ver;
}

}  // namespace nebula
