/*
 * Builds the advert part of the game scene: the manager object, the sliding gift offer and a HUD
 * advert button. BuildAds registers the animator controllers and pictures, creates the manager,
 * copies the scene data into it, then lets Oferta build the panel and store its labels, picture
 * and animators in the manager. From then on the manager drives the offer through two animator
 * bools, and the buttons call back into it.
 */
#include "rewards/AdsScene.h"

#include "core/Animator.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "planets/GeneradorGrid.h"
#include "rewards/GestorADS.h"
#include "rewards/OfertaRegalo.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr const char* kSacarControlador = "RegaloSacar";
constexpr const char* kAspectoControlador = "RegaloAspecto";

const Color kPanel{0.20f, 0.14f, 0.42f, 0.96f};
const Color kBoton{0.98f, 0.62f, 0.18f, 1};
const Color kClaro{1, 0.95f, 0.82f, 1};

// A controller that is already registered is skipped, so building a later scene in the same engine
// adds no duplicate.
void Controladores(Engine& e) {
    using P = AnimatorParameterDef;
    // The parameter names must match the strings GestorADS passes to SetBool: "Sacar" through
    // animSac, "Gemas" through anim.
    for (auto [name, parameter] : {std::pair{kSacarControlador, "Sacar"}, std::pair{kAspectoControlador, "Gemas"}}) {
        if (e.FindAnimatorController(name)) continue;
        AnimatorControllerDef d;
        d.name = name;
        d.parameters.push_back({parameter, P::Type::Bool, 0});
        d.states.push_back({"Quieto", 1, true, {}});
        d.defaultState = "Quieto";
        e.RegisterAnimatorController(d);
    }
}

// The offer panel at the HUD's left edge, under the gold and the stars, where it covers none of the
// zone, planet and shop buttons; out of sight until the manager slides it in.
void Oferta(SceneContext& ctx, GestorADS& g) {
    Engine& e = ctx.engine;
    const UIBuilder ui{e};
    const Vec2 dentro{200, -40}, fuera{-220, -40};
    GameObject* o = ui.Box(ctx.hud, "OfertaRegalo", {0, 0.5f}, fuera, {360, 300}, "panel", kPanel);
    auto* sacar = o->AddComponent<Animator>();
    sacar->controller = kSacarControlador;
    GameObject* look = ui.Stretched(o, "Aspecto");
    auto* aspecto = look->AddComponent<Animator>();
    aspecto->controller = kAspectoControlador;

    // The labels start empty because SacarAnuncio fills them in the current language each time an
    // offer is shown.
    g.TextoTitulo = ui.Label(look, "Titulo", "", 30, {0.5f, 1}, {0, -34}, {340, 48});
    g.TextoTitulo->color = kClaro;
    g.ImagenViejo = ui.Box(look, "Viejo", {0, 0.5f}, {80, 10}, {130, 150}, "", {1, 1, 1, 1})->GetComponent<Image>();
    g.ImagenViejo->preserveAspect = true;
    g.ImagenViejo->raycastTarget = false;
    // Gem and coin share one position, since an offer gives either gems or gold, not both.
    Image* gema = ui.Icon(look, "icon:gem", {0.5f, 0.5f}, {60, 40}, {76, 76});
    gema->gameObject().name = "Gemas";
    Image* moneda = ui.Icon(look, "icon:coin", {0.5f, 0.5f}, {60, 40}, {76, 76});
    moneda->gameObject().name = "Oro";
    g.TextoGemasOro = ui.Label(look, "Cantidad", "", GestorADS::kTamanoGemas, {0.5f, 0.5f}, {60, -30}, {200, 70});
    g.TextoGemasOro->color = {1, 0.9f, 0.4f, 1};

    GameObject* boton = ui.Box(look, "Aceptar", {0.5f, 0}, {0, 50}, {300, 72}, "rounded", kBoton);
    // The listener looks up Inst at click time instead of capturing g: in a later scene g is a
    // duplicate that destroys itself in Awake, and the surviving manager must take the click.
    boton->AddComponent<Button>()->AddListener([] {
        if (GestorADS::Inst) GestorADS::Inst->ComenzarAnuncioGemas();
    });
    g.TextoAceptar = ui.Label(boton, "Texto", "", 28, {0.5f, 0.5f}, {}, {290, 64});

    auto* oferta = o->AddComponent<OfertaRegalo>();
    oferta->sacar = sacar;
    oferta->aspecto = aspecto;
    oferta->panel = o->GetComponent<RectTransform>();
    oferta->Gemas = &gema->gameObject();
    oferta->Oro = &moneda->gameObject();
    oferta->dentro = dentro;
    oferta->fuera = fuera;
    g.animSac = sacar;
    g.anim = aspecto;
}

}  // namespace

void BuildAds(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const AdsData& d = ctx.data.ads;
    Controladores(e);
    for (const auto& [name, layers] : d.pictures) e.RegisterSprite(name, layers);

    auto* g = e.CreateObject("GestorADS")->AddComponent<GestorADS>();
    // Adoptar does not copy these tables and texts, so a surviving manager keeps those of its
    // first scene. The object references are copied, and must be set before a duplicate's Awake
    // runs.
    g->Recompensa = d.Recompensa;
    g->TextosRecompensa = d.TextosRecompensa;
    g->SpriteViejo = d.SpriteViejo;
    g->Titulo = d.titulo;
    g->Aceptar = d.aceptar;
    // The grid must already exist to be found here; without it a pending dig reward is dropped
    // unpaid.
    g->SemGrid = e.FindComponent<GeneradorGrid>();
    Oferta(ctx, *g);

    // The HUD's own advert button, which the gift offer replaces: the manager hides it at once.
    const UIBuilder ui{e};
    GameObject* boton = ui.Box(ctx.hud, "BotonAnuncios", {1, 0.5f}, {-60, 60}, {80, 80}, "circle", kBoton);
    ui.Icon(boton, "icon:gem", {0.5f, 0.5f}, {}, {50, 50}, {1, 1, 1, 1});
    boton->AddComponent<Button>()->AddListener([] {
        if (GestorADS::Inst) GestorADS::Inst->ComenzarAnuncioGemas();
    });
    // A first manager hides this button in Start; a surviving one does so a frame after adopting
    // it.
    g->BotonAnuncios = boton;
    // The shop's HUD button, built before this part; the manager moves it on its first frame.
    if (GameObject* tienda = ctx.hud->Find("BotonTienda")) g->BotonTienda = tienda->GetComponent<RectTransform>();
}

}  // namespace nebula
