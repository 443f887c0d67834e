/*
 * Builds the inventory's part of the scene once: it fills the wallet's catalogues from the game
 * data, then lays out the counters on the HUD and the window with its three stock pages. Data goes
 * one way, from GameData into Inventario's lists and into the grid cells, while the labels made
 * here are handed to Inventario and MenuInventario as pointers so those components can write the
 * amounts later. Buttons carry lambdas that call back into the same two components. The
 * translation component comes first, because the UI builder needs its text list before any label
 * is made.
 */
#include "inventory/InventoryScene.h"

#include "core/UI.h"
#include "core/UIBuilder.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Language.h"
#include "inventory/MenuInventario.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

const Color kPanel{0.20f, 0.12f, 0.38f, 0.92f};
const Color kCell{0.30f, 0.20f, 0.50f, 1};
const Color kTab{0.42f, 0.30f, 0.66f, 1};
const Color kShade{0, 0, 0, 0.55f};
const Color kMax{1, 0.408f, 0, 1};

// Each mineral is drawn as the crystal the field shows for it, in its own colour, wherever it appears.
std::string MineralSprite(size_t m) { return "cristal:" + std::to_string(m); }

// Labels made here follow the language's font.
struct Ui : UIBuilder {
    Button* MakeButton(GameObject* o) const { return o->AddComponent<Button>(); }
};

// The gold and gem counters, the conversion and inventory buttons, and the hidden development input.
void BuildHud(SceneContext& ctx, Ui& ui, Inventario* inv) {
    // Offsets place a box's centre relative to its anchor. The gold box therefore spans x 30 to
    // 330, the MAX marker 334 to 414 and the gem box 440 to 800, so widening one means moving
    // those to its right.
    GameObject* oro = ui.Box(ctx.hud, "Oro", {0, 1}, {180, -52}, {300, 72}, "rounded", kPanel);
    ui.Icon(oro, "icon:coin", {0, 0.5f}, {40, 0}, {58, 58});
    inv->TextoOro = ui.Label(oro, "TextoOro", "0", 36, {0, 0.5f}, {170, 0}, {200, 60}, 0);
    GameObject* max = ui.Box(oro, "MAX", {1, 0.5f}, {44, 0}, {80, 40}, "rounded", kMax);
    ui.Label(max, "Texto", "MAX", 24, {0.5f, 0.5f}, {}, {76, 36});
    max->SetActive(false);
    inv->MAX = max;

    // Right of the MAX marker, and wide enough for the ten digits of the most gems a count can hold.
    GameObject* gemas = ui.Box(ctx.hud, "Gemas", {0, 1}, {620, -52}, {360, 72}, "rounded", kPanel);
    ui.Icon(gemas, "icon:gem", {0, 0.5f}, {40, 0}, {54, 54});
    // Centred at 186 and 224 wide, the count runs from 74 to 298 and stops short of the conversion
    // button, whose left edge is at 306.
    inv->TextoGemas = ui.Label(gemas, "TextoGemas", "0", 36, {0, 0.5f}, {186, 0}, {224, 60}, 0);
    // The conversion button shows what it gives (gold) and a tab under it says the rate, so it does
    // not read as "buy gems".
    GameObject* convertir =
        ui.Box(gemas, "Convertir", {1, 0.5f}, {-30, 0}, {48, 48}, "circle", {0.25f, 0.75f, 0.4f, 1});
    ui.Icon(convertir, "icon:coin", {0.5f, 0.5f}, {}, {34, 34});
    ui.MakeButton(convertir)->AddListener([inv] { inv->ConversionGemas(); });
    // Hangs flush under the gem box: 32 high and centred 16 below its bottom edge.
    GameObject* tasa = ui.Box(gemas, "Tasa", {1, 0}, {-84, -16}, {160, 32}, "rounded", {0.25f, 0.75f, 0.4f, 0.9f});
    tasa->GetComponent<Image>()->raycastTarget = false;  // a caption: taps go through to the hotel
    ui.Icon(tasa, "icon:gem", {0, 0.5f}, {18, 0}, {24, 24});
    // The figure is taken from kOroPorGema, so the caption changes with the constant.
    ui.Label(tasa, "Texto", "1 \u2192 " + PlainNumber(Inventario::kOroPorGema), 20, {0.5f, 0.5f}, {2, 0}, {96, 30});
    ui.Icon(tasa, "icon:coin", {1, 0.5f}, {-18, 0}, {24, 24});

    // Left of the zone switch, which takes the bottom-right corner.
    GameObject* abrir = ui.Box(ctx.hud, "BotonInventario", {1, 0}, {-215, 80}, {112, 112}, "panel", kTab);
    ui.Icon(abrir, "icon:bed", {0.5f, 0.5f}, {}, {80, 80});
    // The menu is looked up at the tap, not captured, because BuildInventory creates it only after
    // the HUD; a tap with no menu alive does nothing.
    ui.MakeButton(abrir)->AddListener([] {
        if (MenuInventario::Inst) MenuInventario::Inst->Abrir();
    });

    // A developer's aid: typing a whole number sets the gold in memory. Hidden in play.
    GameObject* input = ui.Box(ctx.hud, "inpu", {0, 1}, {180, -110}, {300, 40}, "rounded", {1, 1, 1, 0.9f});
    inv->inpu = input->AddComponent<InputField>();
    inv->inpu->onEndEdit.push_back([inv](const std::string&) { inv->Dine(); });
    input->SetActive(false);
}

// One page of the window: a grid of stock cells, each a picture and its count.
struct Cell {
    std::string name, sprite;
    Color tint;
};

// Returns the count labels in the order of the cells, which lets callers index them by type. The
// page must already hang from a parent with a RectTransform, since the width to centre in is read
// from there.
std::vector<Text*> Grid(Ui& ui, GameObject* page, const std::vector<Cell>& cells, int columns, Vec2 cell) {
    auto* grid = page->AddComponent<LayoutGroup>();
    grid->kind = LayoutGroup::Kind::Grid;
    grid->cellSize = cell;
    grid->constraintCount = columns;
    grid->spacing = 8;
    // Centred across the page.
    const float width = page->parent()->GetComponent<RectTransform>()->sizeDelta.x;
    // The last column has no gap after it, so one spacing is added back before halving what is
    // left. With five 160-wide cells in 920: (920 - 5 * 168 + 8) / 2 = 44 on the left.
    grid->paddingLeft =
        (width - static_cast<float>(columns) * (cell.x + grid->spacing) + grid->spacing) * 0.5f;
    grid->paddingTop = 16;
    std::vector<Text*> labels;
    // Limited by width or height, whichever is tighter: a 160 by 140 cell gets an 88 picture, a
    // 118 by 62 cell gets 54. The label takes the rest, 48 wide in the smaller cell.
    const float picture = std::min(cell.x * 0.55f, cell.y - 8);
    for (auto& c : cells) {
        GameObject* o = ui.Box(page, c.name, {0.5f, 0.5f}, {}, cell, "rounded", kCell);
        ui.Icon(o, c.sprite, {0, 0.5f}, {picture * 0.5f + 6, 0}, {picture, picture}, c.tint);
        labels.push_back(ui.Label(o, "Cantidad", "0", 28, {1, 0.5f}, {-(cell.x - picture - 12) * 0.5f, 0},
                                  {cell.x - picture - 16, cell.y - 8}));
    }
    return labels;
}

// Builds the window under the given parent and leaves it hidden. The menu receives the window, the
// tabs and the count labels.
void BuildWindow(SceneContext& ctx, Ui& ui, MenuInventario* menu, GameObject* parent) {
    const GameData& d = ctx.data;
    GameObject* window = ui.Stretched(parent, "MenInventario");
    window->AddComponent<Image>()->color = kShade;  // dims the hotel and takes the touches behind
    menu->MenInventario = window;
    GameObject* marco = ui.Box(window, "Marco", {0.5f, 0.5f}, {}, {960, 620}, "panel", kPanel);

    GameObject* madera = ui.Box(marco, "Madera", {1, 1}, {-240, -46}, {200, 60}, "rounded", kCell);
    ui.Icon(madera, "icon:wood", {0, 0.5f}, {34, 0}, {48, 48});
    menu->Madera = ui.Label(madera, "Cantidad", "0", 30, {1, 0.5f}, {-62, 0}, {110, 52});

    GameObject* cerrar = ui.Box(marco, "Cerrar", {1, 1}, {-50, -46}, {64, 64}, "icon:close", {1, 1, 1, 1});
    cerrar->tag = "Close";
    ui.MakeButton(cerrar)->AddListener([menu] { menu->Cerrar(); });

    // Tab headers, placed by hand so that reordering them changes only their drawing order.
    GameObject* pestanas = ui.Group(marco, "Pestanas", {0, 1}, {250, -46}, {440, 72});
    ui.Box(pestanas, "Fondo", {0.5f, 0.5f}, {}, {440, 72}, "rounded", {0.12f, 0.07f, 0.25f, 1});
    GameObject* paginas = ui.Group(marco, "Paginas", {0.5f, 0}, {0, 272}, {920, 520});

    // The position in these arrays is the tab's identity: it picks the page to show, is passed to
    // Cambio, and must match the order in which pages[0] to pages[2] are filled below.
    const char* tabNames[] = {"Muebles", "Plantas", "Minerales"};
    const char* tabIcons[] = {"icon:bed", "icon:plant", "icon:mineral"};
    std::vector<GameObject*> pages;
    for (int k = 0; k < 3; ++k) {
        // Centres fall at 80, 220 and 360, leaving 12 between tabs and 16 at each end of the
        // 440-wide strip.
        GameObject* tab = ui.Box(pestanas, std::string("Pestana") + tabNames[k], {0, 0.5f},
                                 {80.0f + 140.0f * static_cast<float>(k), 0}, {128, 64}, "rounded", kTab);
        ui.Icon(tab, tabIcons[k], {0.5f, 0.5f}, {}, {52, 52});
        menu->Pestana.push_back(tab);
        GameObject* page = ui.Stretched(paginas, std::string("Pagina") + tabNames[k]);
        page->SetActive(k == 0);
        pages.push_back(page);
    }
    // A second loop, because each listener copies the page list; wired in the loop above, the
    // first tab would know only its own page.
    for (int k = 0; k < 3; ++k)
        ui.MakeButton(menu->Pestana[static_cast<size_t>(k)])->AddListener([menu, pages, k] {
            for (size_t p = 0; p < pages.size(); ++p) pages[p]->SetActive(static_cast<int>(p) == k);
            menu->Cambio(k);
        });

    std::vector<Cell> muebles;
    for (size_t t = 0; t < d.furniture.size(); ++t)
        for (size_t c = 0; c < d.furniture[t].classes.size(); ++c)
            muebles.push_back({"Mueble" + std::to_string(t) + "." + std::to_string(c),
                               d.furniture[t].classes[c].sprite,
                               {}});
    const std::vector<Text*> stock = Grid(ui, pages[0], muebles, GameData::kFurnitureClasses, {118, 62});
    // Cuts the flat label list back into one row per furniture type, so a label is found as
    // TextosMuebles[t].Texto[c]. The index relies on all types having the same number of classes:
    // with 4 each, type 2 class 1 is label 9.
    for (size_t t = 0; t < d.furniture.size(); ++t) {
        RaidTextos row;
        for (size_t c = 0; c < d.furniture[t].classes.size(); ++c)
            row.Texto.push_back(stock[t * d.furniture[t].classes.size() + c]);
        menu->TextosMuebles.push_back(row);
    }

    std::vector<Cell> plantas;
    for (size_t p = 0; p < d.plants.size(); ++p) {
        // Plants share one icon and are told apart by their leaf colour; a plant without a "leaf"
        // entry gets the default Color.
        auto leaf = d.plants[p].colors.find("leaf");
        plantas.push_back({"Planta" + std::to_string(p), "icon:plant",
                           leaf == d.plants[p].colors.end() ? Color{} : leaf->second});
    }
    menu->Plantas = Grid(ui, pages[1], plantas, 5, {160, 140});

    std::vector<Cell> minerales;
    for (size_t m = 0; m < d.mineralColors.size(); ++m)
        minerales.push_back({"Mineral" + std::to_string(m), MineralSprite(m), {1, 1, 1, 1}});
    menu->Minerales = Grid(ui, pages[2], minerales, 5, {160, 140});

    window->SetActive(false);
}

// Copies the game data into the inventory's lists. Several are appended to rather than replaced,
// so it expects a fresh Inventario; a second call would double the furniture and plant types.
void FillCatalogues(SceneContext& ctx, Inventario* inv) {
    const GameData& d = ctx.data;
    for (auto& s : d.series) inv->TipoMueble.push_back(s.rank);
    inv->SprTipo = d.rankBadges;
    for (auto& t : d.furniture) {
        TiposMueble tipo;
        tipo.NombreMueble = t.names[kSpanish];
        tipo.Tiempo = t.Tiempo;
        for (auto& c : t.classes) {
            ClaseMueble clase;
            clase.PrecioGemas = c.PrecioGemas;
            clase.AportacionOro = c.AportacionOro;
            clase.Imagen2D = c.sprite;
            // Keeps the prefab's address, not a copy, so the prefab must stay in place for as long
            // as the catalogue is used. The plant stages below do the same.
            clase.ObjetoMueble = &RequirePrefab(ctx.engine, c.prefab);
            clase.ReduccionTiempo = c.ReduccionTiempo;
            tipo.ListaClaseMueble.push_back(clase);
        }
        inv->ListaTiposMueble.push_back(std::move(tipo));
    }
    for (auto& p : d.plants) {
        InfoPlanta info;
        info.SegundosTotal = p.SegundosTotal;
        for (auto& s : p.stagePrefabs) info.Modelos.push_back(&RequirePrefab(ctx.engine, s));
        info.Material = p.Material;
        info.TiempoProcesar = p.TiempoProcesar;
        info.Planeta = p.Planeta;
        inv->ListaTiposPlantas.push_back(std::move(info));
    }
    inv->Normales = d.Normales;
    inv->Especial = d.Especial;
    inv->Legendarios = d.Legendarios;
    inv->TextoRequisito = PerLanguageTable(d.requirementTexts);
    inv->Semillas.assign(d.plants.size(), "icon:seed");
    inv->SpritePlantas.assign(d.plants.size(), "icon:plant");
    inv->SpriteMineral.clear();
    // Counts to kMinerales, whereas the mineral page has one cell per entry in mineralColors; keep
    // the two equal when adding a kind.
    for (int m = 0; m < Inventario::kMinerales; ++m) inv->SpriteMineral.push_back(MineralSprite(static_cast<size_t>(m)));
}

}  // namespace

void BuildInventory(SceneContext& ctx) {
    Engine& e = ctx.engine;
    auto* traducciones = e.CreateObject("GestorTraducciones")->AddComponent<GestorTraducciones>();
    // The builder holds the address of TextoBlanco, so the translation component has to outlive
    // its use here.
    Ui ui{{e, &traducciones->TextoBlanco}};

    auto* inv = e.CreateObject("Inventario")->AddComponent<Inventario>();
    inv->PadresMuebles = e.CreateObject("Muebles", ctx.world);
    FillCatalogues(ctx, inv);
    BuildHud(ctx, ui, inv);

    // The component lives beside the window, not on it, so it is awake while the window is hidden.
    auto* menu = e.CreateObject("MenuInventario")->AddComponent<MenuInventario>();
    BuildWindow(ctx, ui, menu, ctx.windows);
}

}  // namespace nebula
