// The furniture shop's part of the game scene: its window of six offer cards with the countdown,
// and the HUD button that opens it. Built after the inventory, whose gold and gem counters the
// window shows while it is open.
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Language.h"
#include "rewards/MenuTienda.h"
#include "rewards/RewardsScene.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

const Color kShade{0, 0, 0, 0.55f};
const Color kPanel{0.20f, 0.12f, 0.38f, 0.96f};
const Color kCard{0.13f, 0.08f, 0.27f, 1};
const Color kBuy{0.22f, 0.72f, 0.38f, 1};
const Color kButton{0.95f, 0.55f, 0.2f, 1};
const Color kClock{0.12f, 0.07f, 0.25f, 1};
const Color kGold{1, 0.9f, 0.55f, 1};

constexpr Vec2 kCardSize{272, 196};

// One offer: the frame (its picture and tint follow the class's rank), the piece's picture and the
// buy button, which shows the price in gems.
void BuildCard(const UIBuilder& ui, MenuTienda* shop, GameObject* grid, int i) {
    GameObject* card = ui.Box(grid, "Oferta" + std::to_string(i), {0.5f, 0.5f}, {}, kCardSize, "tarjeta", {});
    shop->Marco.push_back(card->GetComponent<Image>());
    GameObject* inner =
        ui.Box(card, "Fondo", {0.5f, 0.5f}, {}, {kCardSize.x - 14, kCardSize.y - 14}, "tarjeta", kCard);
    inner->GetComponent<Image>()->raycastTarget = false;
    shop->MuebleIm.push_back(ui.Icon(inner, "", {0.5f, 1}, {0, -66}, {116, 116}));
    GameObject* buy = ui.Box(inner, "Comprar", {0.5f, 0}, {0, 34}, {170, 52}, "rounded", kBuy);
    ui.Icon(buy, "icon:gem", {0, 0.5f}, {30, 0}, {38, 38});
    shop->PrecioGemas.push_back(ui.Label(buy, "PrecioGemas", "0", 30, {0.5f, 0.5f}, {18, 0}, {110, 48}));
    buy->AddComponent<Button>()->AddListener([shop, i] { shop->CobroMueble(i); });
}

void BuildWindow(SceneContext& ctx, const UIBuilder& ui, MenuTienda* shop) {
    const ShopData& d = ctx.data.shop;
    GameObject* window = ui.Stretched(ctx.windows, "Tienda");
    window->AddComponent<Image>()->color = kShade;  // dims the hotel and takes the touches behind
    shop->Tienda = window;
    // Below the counters, which come in at position 1 while the window is open.
    GameObject* box = ui.Box(window, "Marco", {0.5f, 0.5f}, {0, -50}, {940, 560}, "panel", kPanel);
    shop->Titulo = ui.Label(box, "Titulo", d.title[kEnglish], 40, {0, 1}, {150, -44}, {260, 60}, 0);
    shop->Titulo->color = kGold;
    shop->Titulos.assign(d.title.begin(), d.title.end());

    GameObject* clock = ui.Box(box, "Reloj", {0.5f, 1}, {40, -44}, {210, 58}, "rounded", kClock);
    ui.Icon(clock, "icon:clock", {0, 0.5f}, {32, 0}, {42, 42});
    shop->Cronometro = ui.Label(clock, "Cronometro", "", 32, {0.5f, 0.5f}, {22, 0}, {140, 52});

    GameObject* close = ui.Box(box, "Cerrar", {1, 1}, {-46, -44}, {64, 64}, "icon:close", {1, 1, 1, 1});
    close->tag = "Close";
    close->AddComponent<Button>()->AddListener([shop] { shop->Cerrar(); });

    GameObject* grid = ui.Group(box, "Ofertas", {0.5f, 0}, {0, 240}, {880, 412});
    auto* layout = grid->AddComponent<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Grid;
    layout->cellSize = kCardSize;
    layout->constraintCount = 3;
    layout->spacing = 20;
    layout->paddingLeft = (880 - 3 * kCardSize.x - 2 * layout->spacing) * 0.5f;
    for (int i = 0; i < MenuTienda::kOfertas; ++i) BuildCard(ui, shop, grid, i);

    for (const ShopFrame& f : d.frames) {
        shop->Marcos.push_back(f.sprite);
        shop->ColoresMarco.push_back(f.color);
    }
    window->SetActive(false);
}

}  // namespace

void BuildTienda(SceneContext& ctx) {
    Engine& e = ctx.engine;
    auto* traducciones = e.FindComponent<GestorTraducciones>();
    const UIBuilder ui{e, traducciones ? &traducciones->TextoBlanco : nullptr};
    // The component lives beside the window, not on it, so its change routine runs while it is shut.
    auto* shop = e.CreateObject("MenuTienda")->AddComponent<MenuTienda>();
    BuildWindow(ctx, ui, shop);
    shop->InterfazPrincipal = ctx.hud;
    for (const char* counter : {"Oro", "Gemas"})
        if (GameObject* o = ctx.hud->Find(counter)) shop->InvText.push_back(o);

    // Left of the statistics and settings buttons' row, so that it stays clear of both at any height.
    GameObject* button = ui.Box(ctx.hud, "BotonTienda", {1, 1}, {-250, -200}, {100, 100}, "panel", kButton);
    // Furniture for gems.
    ui.Icon(button, "icon:sofa", {0.5f, 0.5f}, {-6, 4}, {68, 68});
    ui.Icon(button, "icon:gem", {1, 0}, {-22, 22}, {40, 40});
    button->AddComponent<Button>()->AddListener([] {
        if (MenuTienda::Inst) MenuTienda::Inst->Abrir();
    });
}

}  // namespace nebula
