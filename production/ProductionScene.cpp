/*
 * Builds the production objects and their menus and wires them to manager components.
 * BuildProduction registers the animator controllers first; the three machine builders then fetch
 * a building, attach its manager, copy figures from ctx.data and fill the manager's pointers to
 * models, labels and buttons. Control comes back through button listeners, which hold a raw
 * pointer to the manager and often an index, so a manager must outlive its buttons. Many manager
 * lists run in parallel, an entry's place being the number of its pot, slot, chest or row, so the
 * order of creation matters.
 */
#include "production/ProductionScene.h"

#include <string>

#include "areas/GestorLogros.h"
#include "core/Animator.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "inventory/RaidTexto.h"
#include "platform/Log.h"
#include "presentation/Interfaz.h"
#include "presentation/InterfazPrincipal.h"
#include "presentation/Particulas.h"
#include "production/Deslizador.h"
#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr Vec2 kPanel{1220, 440};
// Resting places of a panel's centre, measured from the bottom edge of the canvas. With a height
// of 440 the raised panel sits at y = 228, leaving 8 units under it, and the lowered one at -244,
// which puts its top 24 units below the edge.
constexpr Vec2 kArriba{0, kPanel.y * 0.5f + 8};
constexpr Vec2 kAbajo{0, -kPanel.y * 0.5f - 24};
constexpr const char* kPanelControlador = "PanelProduccion";
constexpr const char* kMaquinaControlador = "MaquinaSacar";
constexpr const char* kCambioControlador = "InterfazCambio";
constexpr float kTransicion = 1.2f;  // seconds of the zone switch's transition
constexpr float kMarcaAltura = 5;

const Color kMarco{0.17f, 0.10f, 0.33f, 0.97f};
const Color kTarjeta{0.26f, 0.18f, 0.46f, 1};
const Color kVerde{0.22f, 0.72f, 0.38f, 1};
const Color kGris{0.45f, 0.45f, 0.5f, 1};
const Color kBlanco{1, 1, 1, 1};
const Color kOro{1, 0.86f, 0.35f, 1};
const Color kAzul{0.30f, 0.55f, 0.95f, 1};

// Registers a controller only when the engine does not know its name yet, so building the scene
// again on the same engine leaves the existing ones in place. The animators further down refer to
// them by these names.
void Controladores(Engine& e) {
    using P = AnimatorParameterDef;
    using C = AnimatorConditionDef;
    if (!e.FindAnimatorController(kPanelControlador)) {
        AnimatorControllerDef d;
        d.name = kPanelControlador;
        d.parameters.push_back({"Up", P::Type::Bool, 0});
        d.states.push_back({"Abajo", MenuDeslizante::kDuracion, false, {}});
        d.states.push_back({"Arriba", MenuDeslizante::kDuracion, false, {}});
        // Up alone decides the direction: true leads to Arriba, false back to Abajo. Both states
        // take their length from MenuDeslizante instead of a number of their own, so a change
        // there reaches the animator too.
        d.transitions.push_back({"Abajo", "Arriba", {{"Up", C::Mode::If, 0}}, false, 1});
        d.transitions.push_back({"Arriba", "Abajo", {{"Up", C::Mode::IfNot, 0}}, false, 1});
        d.defaultState = "Abajo";
        e.RegisterAnimatorController(d);
    }
    if (!e.FindAnimatorController(kMaquinaControlador)) {
        AnimatorControllerDef d;
        d.name = kMaquinaControlador;
        d.parameters = {{"Sacar", P::Type::Bool, 0}, {"Otro", P::Type::Bool, 0}, {"Pulsar", P::Type::Bool, 0}};
        // One state and no transitions: the three Bools give code something to set, but no value
        // of them changes the state. The controller is shared by the machine models, the
        // finish-now buttons and the chest button.
        d.states.push_back({"Quieto", 1, true, {}});
        d.defaultState = "Quieto";
        e.RegisterAnimatorController(d);
    }
    if (!e.FindAnimatorController(kCambioControlador)) {
        // Sound at the start, the swap at the midpoint, camera control back at the end.
        AnimatorControllerDef d;
        d.name = kCambioControlador;
        d.parameters.push_back({"Cambio", P::Type::Bool, 0});
        d.states.push_back({"Quieto", 1, true, {}});
        AnimatorStateDef t{"Transicion", kTransicion, false, {}};
        // With kTransicion at 1.2 the events fall at 0.01 s, 0.6 s and 1.2 s. The last two are
        // derived from the constant, so they move with it and the final one stays exactly on the
        // end of the state.
        t.events = {{0.01f, "PonerEfectoSonido", false, {}},
                    {kTransicion * 0.5f, "RealizarCambio", false, {}},
                    {kTransicion, "ActivarMovimiento", false, {}}};
        d.states.push_back(t);
        d.transitions.push_back({"Quieto", "Transicion", {{"Cambio", C::Mode::If, 0}}, false, 1});
        // Unlike the way in, this has no condition and leaves when the state has run out. Nothing
        // in the controller clears Cambio, so if it is still true back in Quieto the transition
        // plays again.
        d.transitions.push_back({"Transicion", "Quieto", {}, true, 1});
        d.defaultState = "Quieto";
        e.RegisterAnimatorController(d);
    }
}

// Adds two shortcuts to UIBuilder that fix the anchor at the parent's middle, so the positions
// given to them are offsets from the centre, with y growing upwards.
struct Ui : UIBuilder {
    Text* Etiqueta(GameObject* parent, const std::string& name, const std::string& text, int size, Vec2 pos, Vec2 box,
                   Color color = kBlanco) const {
        Text* t = Label(parent, name, text, size, {0.5f, 0.5f}, pos, box);
        t->color = color;
        return t;
    }
    // Takes the listener by value and moves it into the button. An empty texto creates no label
    // object at all, which leaves the face free for an icon added by the caller.
    Button* Boton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                  std::function<void()> f, const std::string& texto = "") const {
        GameObject* o = Box(parent, name, {0.5f, 0.5f}, pos, size, "rounded", color);
        auto* b = o->AddComponent<Button>();
        b->AddListener(std::move(f));
        if (!texto.empty()) Etiqueta(o, "Texto", texto, 24, {}, size);
        return b;
    }
};

// A panel on the windows canvas that slides up from below; returns its frame.
GameObject* Panel(const Ui& ui, SceneContext& ctx, const std::string& name, Animator*& anim, std::function<void()> cerrar) {
    // The root starts at kAbajo, out of sight, and carries both the animator and the sliding
    // component. The animator is handed back through the reference parameter, so callers can store
    // it in their manager only after this function returns.
    GameObject* root = ui.Group(ctx.windows, name, {0.5f, 0}, kAbajo, kPanel);
    anim = root->AddComponent<Animator>();
    anim->controller = kPanelControlador;
    auto* d = root->AddComponent<Deslizador>();
    d->anim = anim;
    d->slide.panel = root->GetComponent<RectTransform>();
    d->slide.arriba = kArriba;
    d->slide.abajo = kAbajo;
    GameObject* marco = ui.Box(root, "Marco", {0.5f, 0.5f}, {}, kPanel, "rounded", kMarco);
    // Makes the frame itself a raycast target, so a tap between the buttons lands on the panel and
    // not on whatever lies behind it.
    marco->GetComponent<Image>()->raycastTarget = true;
    // Centre at (574, 184) for a 1220 by 440 panel: the 56-unit button ends 8 units short of the
    // top and right edges. The action comes from the caller because each menu closes through its
    // own manager.
    ui.Boton(root, "Cerrar", {kPanel.x * 0.5f - 36, kPanel.y * 0.5f - 36}, {56, 56}, {0.8f, 0.3f, 0.35f, 1}, std::move(cerrar))
        ->gameObject().tag = "Close";
    ui.Icon(root->Find("Cerrar"), "icon:close", {0.5f, 0.5f}, {}, {36, 36});
    return root;
}

// A celebration effect that shows its sparkle for five seconds when switched on.
GameObject* Celebracion(Engine& e, GameObject* at, const std::string& name) {
    GameObject* c = e.CreateObject(name, at);
    GameObject* brillo = Modelo(e, "produccion.brillo", c, true);
    c->AddComponent<Particulas>()->Particulass = {brillo};
    // Switched off only after the sparkle and its component are attached, so the finished effect
    // waits complete for its first activation.
    c->SetActive(false);
    return c;
}

// Hangs a copy of the exclamation prefab 5 units above the object. It starts hidden, and the
// returned pointer is what the owner uses to show it.
GameObject* Marca(Engine& e, GameObject* over, const std::string& name) {
    GameObject* m = e.Instantiate(RequirePrefab(e, "exclamacion"), over);
    m->name = name;
    m->localPosition = {0, kMarcaAltura, 0};
    m->SetActive(false);
    return m;
}

// One upgrade row of the greenhouse, as the area rows are made of.
BotonDesplegable Fila(const Ui& ui, GameObject* parent, int i, Vec2 pos, Invernadero* inv) {
    // Collects pointers to the widgets built below and returns them by value; the objects
    // themselves belong to the scene tree under parent. The index i is also what the buy button
    // sends to Mejora, so rows must be stored in the order of their numbers.
    BotonDesplegable b;
    GameObject* o = ui.Box(parent, "Fila" + std::to_string(i), {0.5f, 0.5f}, pos, {360, 96}, "rounded", kTarjeta);
    b.Objeto = o;
    b.Nivel = ui.Etiqueta(o, "Nivel", "", 28, {-150, 20}, {50, 40}, kOro);
    // The first frame places these four at fixed x inside their holders.
    auto sostener = [&](const std::string& n, Vec2 p, Vec2 s) { return ui.Group(o, n, {0.5f, 0.5f}, p, s); };
    GameObject* linea = sostener("Linea", {-20, 28}, {200, 16});
    GameObject* sl = ui.Box(linea, "Slider", {0.5f, 0.5f}, {}, {200, 14}, "rounded", kGris);
    b.Slider = sl->AddComponent<Slider>();
    b.LineaSlider = sl->GetComponent<RectTransform>();
    // This label and the Oro holder below occupy the same spot, (-20, -4), so showing both prices
    // at once would print one over the other.
    b.PrecioEtapa = ui.Etiqueta(o, "PrecioEtapa", "", 24, {-20, -4}, {200, 30}, kOro);
    GameObject* oro = sostener("Oro", {-20, -4}, {200, 30});
    b.PrecioMejora = ui.Etiqueta(oro, "PrecioMejora", "", 24, {}, {200, 30}, kOro);
    b.OroMejoraRect = b.PrecioMejora->gameObject().GetComponent<RectTransform>();
    // Two requirement cells, centred at x = -90 and x = 0. Each pushes its label and its icon at
    // the same index, and the label's rectangle is also kept in a separate field: Req0Rect for the
    // first, Rep1Rect for the second.
    for (int k = 0; k < 2; ++k) {
        GameObject* h = sostener("Req" + std::to_string(k), {-90.0f + 90 * k, -34}, {80, 26});
        b.Requisito.push_back(ui.Etiqueta(h, "Cantidad", "", 20, {10, 0}, {60, 26}));
        b.ImRequisito.push_back(ui.Icon(h, "icon:mineral", {0.5f, 0.5f}, {-28, 0}, {24, 24}));
        (k == 0 ? b.Req0Rect : b.Rep1Rect) = b.Requisito.back()->gameObject().GetComponent<RectTransform>();
    }
    b.Recompensa = ui.Etiqueta(o, "Recompensa", "", 22, {110, 24}, {110, 28}, kVerde);
    b.ImagenRecompensa = ui.Icon(o, "icon:arrowup", {0.5f, 0.5f}, {60, 24}, {26, 26});
    b.Requerimiento = ui.Etiqueta(o, "Requerimiento", "", 18, {0, -10}, {300, 40});
    b.Candado = ui.Icon(o, "icon:lock", {0.5f, 0.5f}, {-150, -20}, {30, 30});
    // The index is captured by value, so each row keeps its own number after the builder has
    // returned.
    b.Boton = ui.Boton(o, "Comprar", {130, -22}, {90, 44}, kVerde, [inv, i] { inv->Mejora(i); });
    ui.Icon(&b.Boton->gameObject(), "icon:coin", {0.5f, 0.5f}, {}, {30, 30});
    o->SetActive(false);
    return b;
}

// Group sizes of the pot groups, and where the pots stand inside a group.
constexpr int kGrupo[7] = {3, 2, 3, 2, 3, 2, 6};
// Centres a group on its own origin, 1.1 units between neighbours. Three pots stand at x = -1.1, 0
// and 1.1, two at -0.55 and 0.55. A group of six forms two rows of three: k = 4 gives column 1 and
// the second row, so x = 0 and z = 0.55.
Vec3 PosicionEnGrupo(int tam, int k) {
    constexpr float kPaso = 1.1f;
    if (tam == 6) return {(static_cast<float>(k % 3) - 1) * kPaso, 0.5f, k < 3 ? -kPaso * 0.5f : kPaso * 0.5f};
    return {(static_cast<float>(k) - (static_cast<float>(tam) - 1) * 0.5f) * kPaso, 0.5f, 0};
}

// Fills the greenhouse component with data first, then the pots in the world, then the menu. The
// listeners keep the inv pointer obtained at the start, so the component has to exist before any
// button is made.
void BuildInvernadero(SceneContext& ctx, const Ui& ui) {
    Engine& e = ctx.engine;
    const GreenhouseData& d = ctx.data.production.Invernadero;
    GameObject* b = Edificio(ctx, "Invernadero");
    auto* inv = b->AddComponent<Invernadero>();

    inv->NumeroMacetas = d.NumeroMacetas;
    inv->Ayuda = d.area.Ayuda;
    inv->NumAyudas = d.area.NumAyudas;
    inv->RectificacionCamara = d.area.RectificacionCamara;
    inv->Zoom = d.area.Zoom;
    // Converts the loaded tables into the component's own types, keeping the order of areas and
    // rungs, so an index means the same in both.
    for (const ElementData& ed : d.area.elements) {
        AreaMejora am;
        am.nombreArea = ed.nombreArea;
        for (size_t k = 0; k < ed.rungs.size(); ++k) {
            Mejora m;
            m.Requisito = ed.rungs[k].Requisito;
            m.Recompensa = ed.rungs[k].Recompensa;
            m.TextoRecompensa = ed.rungs[k].TextoRecompensa;
            // The count grows with the rung: the first gets 4 zeros, the second 5, the third 6.
            m.OroFases.assign(k + 4, 0);  // as many instalments as the price equation will set
            am.mejoras.push_back(std::move(m));
        }
        inv->areas.push_back(std::move(am));
    }
    // Keeps the addresses of the prefabs, not copies, so these lists are good only while the
    // engine holds the prefabs where they are.
    for (const auto& n : d.Maceta3) inv->Maceta3.push_back(&RequirePrefab(e, n));
    for (const auto& n : d.Maceta2) inv->Maceta2.push_back(&RequirePrefab(e, n));
    for (const auto& n : d.Maceta6) inv->Maceta6.push_back(&RequirePrefab(e, n));

    GameObject* grupos = e.CreateObject("Grupos", b);
    // Needs at least seven entries in the position table, one for each size in kGrupo. The group
    // sizes add up to 21 pots.
    for (int k = 0; k < 7; ++k) {
        GameObject* g = e.CreateObject("Grupo" + std::to_string(k), grupos);
        g->localPosition = d.PosicionesMaceta[static_cast<size_t>(k)].pos;
        g->localEulerAngles = {0, d.PosicionesMaceta[static_cast<size_t>(k)].yaw, 0};
        inv->PosicionesMaceta.push_back(g);
        for (int q = 0; q < kGrupo[k]; ++q) {
            // The running size of PosicionesPlantas is the pot number and is read before the push.
            // Group 0 gives pots 0 to 2, group 1 gives 3 and 4, and the last group 15 to 20. The
            // soil and celebration lists grow by one in the same pass, so one number serves all
            // three.
            GameObject* p = e.CreateObject("Maceta" + std::to_string(inv->PosicionesPlantas.size()), g);
            p->localPosition = PosicionEnGrupo(kGrupo[k], q);
            inv->PosicionesPlantas.push_back(p);
            inv->TierraRegada.push_back(Modelo(e, d.suelo, p, false));
            inv->AnimMej.push_back(Celebracion(e, p, "Etapa"));
        }
    }
    for (const auto& c : d.Cajas) inv->Cajas.push_back(Modelo(e, c, b, false));
    inv->Part = {Celebracion(e, b, "CelebracionMacetas"), Celebracion(e, b, "CelebracionCalidad")};
    // Turns the table round: ayudas has one row per text with six variants, while IdiomaText has
    // one list per variant. The text at ayudas[2][4] ends up at IdiomaText[4].Texto[2]. The six
    // lists must exist before the loop indexes them.
    inv->IdiomaText.assign(6, RaidTexto{});
    for (const auto& t : d.ayudas)
        for (size_t k = 0; k < 6; ++k) inv->IdiomaText[k].Texto.push_back(t[k]);
    inv->MarcosPlantas = {"rounded", "rounded", "rounded", "rounded", "rounded"};

    Animator* anim = nullptr;
    GameObject* panel = Panel(ui, ctx, "MenuInvernadero", anim, [inv] { inv->Bajar(); });
    inv->anim = anim;
    GameObject* paginas = ui.Group(panel, "Paginas", {0.5f, 0.5f}, {0, -20}, {kPanel.x - 40, kPanel.y - 80});
    // Both pages cover the same rectangle, so they are alternatives and not neighbours. Pestana
    // holds the area page at 0 and the info page at 1.
    GameObject* area = ui.Box(paginas, "PaginaArea", {0.5f, 0.5f}, {}, {kPanel.x - 40, kPanel.y - 80}, "rounded", kTarjeta);
    GameObject* info = ui.Box(paginas, "PaginaInfo", {0.5f, 0.5f}, {}, {kPanel.x - 40, kPanel.y - 80}, "rounded", kTarjeta);
    inv->Pestana = {area, info};
    // Has to come after Pestana is filled, since the sliding component takes over the list as it
    // stands at this point.
    panel->GetComponent<Deslizador>()->paginas = inv->Pestana;
    ui.Boton(panel, "PestanaArea", {-540, kPanel.y * 0.5f - 30}, {100, 44}, kAzul, [inv] { inv->CambioArea(); });
    ui.Icon(panel->Find("PestanaArea"), "icon:plant", {0.5f, 0.5f}, {}, {32, 32});
    ui.Boton(panel, "PestanaInfo", {-430, kPanel.y * 0.5f - 30}, {100, 44}, kAzul, [inv] { inv->CambioInfo(); });
    ui.Icon(panel->Find("PestanaInfo"), "icon:info", {0.5f, 0.5f}, {}, {32, 32});

    // Seed slots, one per plant type.
    GameObject* semillas = ui.Group(area, "Semillas", {0.5f, 0.5f}, {-430, 90}, {320, 140});
    for (int t = 0; t < GameData::kPlantTypes; ++t) {
        // Two rows of five, 64 apart: t = 7 gives column 2 of the lower row, (0, -34). The grid
        // has room for ten types; t = 10 would land on the place of t = 5.
        const Vec2 p{-128.0f + 64 * static_cast<float>(t % 5), t < 5 ? 34.0f : -34.0f};
        Button* s = ui.Boton(semillas, "Semilla" + std::to_string(t), p, {58, 58}, kGris, [inv, t] { inv->PonerSemilla(t); });
        ui.Icon(&s->gameObject(), "icon:seed", {0.5f, 0.5f}, {0, 6}, {34, 34});
        Text* n = ui.Etiqueta(&s->gameObject(), "Cantidad", "", 18, {12, -18}, {40, 22});
        inv->Semillas.push_back({n, &s->gameObject()});
    }
    inv->BotonRecoger = &ui.Boton(area, "Recoger", {-500, -60}, {150, 60}, kVerde, [inv] { inv->Recoger(); })->gameObject();
    ui.Icon(inv->BotonRecoger, "icon:plant", {0.5f, 0.5f}, {}, {40, 40});
    // Stands exactly where the collect button stands, with a grey box, a faded icon and no
    // listener: the look for when there is nothing to press. Only one of the two should be visible
    // at a time.
    inv->BotonNoRecoger = ui.Box(area, "NoRecoger", {0.5f, 0.5f}, {-500, -60}, {150, 60}, "rounded", kGris);
    ui.Icon(inv->BotonNoRecoger, "icon:plant", {0.5f, 0.5f}, {}, {40, 40}, {1, 1, 1, 0.4f});
    inv->RegarBoton = ui.Boton(area, "Regar", {-340, -60}, {110, 60}, kAzul, [inv] { inv->Regar(); });
    ui.Icon(&inv->RegarBoton->gameObject(), "icon:drop", {0.5f, 0.5f}, {}, {36, 36});
    GameObject* agua = ui.Box(area, "Agua", {0.5f, 0.5f}, {-420, -130}, {260, 18}, "rounded", kAzul);
    inv->SliderAgua = agua->AddComponent<Slider>();

    // Countdown widgets: frame; 0 time; 1 plant picture; 2 finish-now button holding the gems label.
    inv->PadreCrono = ui.Group(area, "Cronometros", {0.5f, 0.5f}, {30, 0}, {600, 330});
    for (int w = 0; w < Invernadero::kMacetas; ++w) {
        // Rows of seven, 85 across and 110 down. w = 9 gives column 2 of the second row, (-85, 0).
        // The division w / 7 is meant to drop the remainder before the cast; done in floats it
        // would slant the rows.
        const Vec2 p{-255.0f + 85 * static_cast<float>(w % 7), 110.0f - 110 * static_cast<float>(w / 7)};
        GameObject* c = ui.Box(inv->PadreCrono, "Crono" + std::to_string(w), {0.5f, 0.5f}, p, {80, 100}, "rounded", kMarco);
        // No pointers to these parts are stored, only PadreCrono, so the order in which the three
        // children are created is what gives them the numbers listed above. A new child belongs
        // after them.
        ui.Etiqueta(c, "Tiempo", "", 20, {0, 32}, {76, 26});
        ui.Box(c, "Planta", {0.5f, 0.5f}, {0, 4}, {32, 32}, "icon:plant", kBlanco);
        GameObject* boton = ui.Box(c, "Acortar", {0.5f, 0.5f}, {0, -32}, {72, 30}, "rounded", kVerde);
        boton->AddComponent<Button>()->AddListener([inv, w] { inv->AcortarGemas(w); });
        boton->AddComponent<Animator>()->controller = kMaquinaControlador;
        GameObject* fila = ui.Group(boton, "Fila", {0.5f, 0.5f}, {}, {72, 30});
        ui.Etiqueta(fila, "Gemas", "", 18, {-8, 0}, {40, 26});
        ui.Icon(fila, "icon:gem", {0.5f, 0.5f}, {20, 0}, {20, 20});
    }
    // Three rows at y = 110, 5 and -100, pushed in index order so that Boton[i] is the row whose
    // button calls Mejora(i).
    for (int i = 0; i < 3; ++i) inv->Boton.push_back(Fila(ui, area, i, {400, 110.0f - 105 * static_cast<float>(i)}, inv));
    // Lies over the middle of the upgrade rows, which is why it starts switched off.
    inv->Completo = ui.Box(area, "Completo", {0.5f, 0.5f}, {400, 0}, {340, 80}, "rounded", kOro);
    ui.Icon(inv->Completo, "icon:star", {0.5f, 0.5f}, {}, {50, 50});
    inv->Completo->SetActive(false);
    for (int k = 0; k < 4; ++k)
        inv->InfoText.push_back(ui.Etiqueta(info, "Info" + std::to_string(k), "", 24, {0, 120.0f - 70 * static_cast<float>(k)}, {1000, 60}));

    // A one-by-one group with nothing drawn in it: it exists to carry the second menu component
    // and that component's own animator, which runs on the same controller as the panels.
    GameObject* pequeno = ui.Group(ctx.windows, "MenuInvernaderoPequeno", {0.5f, 0.5f}, {}, {1, 1});
    pequeno->AddComponent<MenuInvernadero>()->anim = pequeno->AddComponent<Animator>();
    pequeno->GetComponent<Animator>()->controller = kPanelControlador;
}

// Sets up the wood machine in the world, then a panel with two overlapping pages: the slots, and
// the choice of plant for a slot.
void BuildMaquinaMadera(SceneContext& ctx, const Ui& ui) {
    Engine& e = ctx.engine;
    const MachineData& d = ctx.data.production.MaquinaMadera;
    GameObject* b = Edificio(ctx, "MaquinaMadera");
    auto* m = b->AddComponent<GestorMaquinaMadera>();
    m->RectificacionCamara = d.RectificacionCamara;
    m->Zoom = d.Zoom;
    // Index 0 and index 1 are two models of the same machine, created with opposite flags. The
    // animator goes on the second, so it must be added after this list is filled.
    m->Maquinas = {Modelo(e, d.Maquinas[0], b, false), Modelo(e, d.Maquinas[1], b, true)};
    m->animMad = m->Maquinas[1]->AddComponent<Animator>();
    m->animMad->controller = kMaquinaControlador;
    m->Exclamacion = Marca(e, b, "Exclamacion");
    m->Gestor = e.CreateObject("Gestor", b);
    m->Gestor->SetActive(false);
    GameObject* ticks = Modelo(e, "produccion.tick", b, true);
    GameObject* lleno = Modelo(e, "produccion.lleno", b, false);
    m->Ticks = {ticks};
    m->MaxMadera = {lleno};

    Animator* anim = nullptr;
    GameObject* panel = Panel(ui, ctx, "MenuMaquinaMadera", anim, [m] { m->Bajar(); });
    m->anim = anim;
    GameObject* huecos = ui.Box(panel, "Huecos", {0.5f, 0.5f}, {0, -20}, {kPanel.x - 40, kPanel.y - 80}, "rounded", kTarjeta);
    GameObject* eleccion = ui.Box(panel, "Eleccion", {0.5f, 0.5f}, {0, -20}, {kPanel.x - 40, kPanel.y - 80}, "rounded", kTarjeta);
    // FuncionHueco is reached from page 0 and ColocarPlanta from page 1. Both pages fill the same
    // rectangle, so the order here is the only thing that tells them apart by index.
    m->Menus = {huecos, eleccion};
    // Slots are 240 wide and 280 apart, which leaves gaps of 40. The fourth, i = 3, is centred at
    // 420 and ends at 540, inside the page's half width of 590; a fifth would not fit.
    for (int i = 0; i < GestorMaquinaMadera::kHuecos; ++i) {
        Button* h = ui.Boton(huecos, "Hueco" + std::to_string(i), {-420.0f + 280 * static_cast<float>(i), 0}, {240, 280},
                             kMarco, [m, i] { m->FuncionHueco(i); });
        TiposBoton looks;
        GameObject* libre = ui.Group(&h->gameObject(), "Libre", {0.5f, 0.5f}, {}, {240, 280});
        ui.Icon(libre, "icon:plant", {0.5f, 0.5f}, {0, 20}, {80, 80}, {1, 1, 1, 0.5f});
        ui.Etiqueta(libre, "Mas", "+", 48, {0, -70}, {100, 60});
        GameObject* proc = ui.Group(&h->gameObject(), "Procesando", {0.5f, 0.5f}, {}, {240, 280});
        ui.Icon(proc, "icon:clock", {0.5f, 0.5f}, {0, 60}, {64, 64});
        CronometroSlider c;
        c.Tiempo = ui.Etiqueta(proc, "Tiempo", "", 36, {0, -10}, {200, 50});
        c.Gemas = ui.Etiqueta(proc, "Gemas", "", 28, {-14, -80}, {100, 40});
        ui.Icon(proc, "icon:gem", {0.5f, 0.5f}, {40, -80}, {30, 30});
        // Cronometros, CantRecompensa and tiposBotones each gain one entry per pass, so all three
        // can be read with the slot number.
        m->Cronometros.push_back(c);
        GameObject* listo = ui.Group(&h->gameObject(), "Listo", {0.5f, 0.5f}, {}, {240, 280});
        ui.Icon(listo, "icon:wood", {0.5f, 0.5f}, {0, 30}, {90, 90});
        m->CantRecompensa.push_back(ui.Etiqueta(listo, "Recompensa", "", 36, {0, -70}, {200, 50}, kVerde));
        GameObject* otro = ui.Group(&h->gameObject(), "Cerrado", {0.5f, 0.5f}, {}, {240, 280});
        // Four looks of one slot, stacked on the same area and indexed free, processing, ready,
        // closed. All of them start off, so a slot shows only its background until one look is
        // switched on.
        looks.Etapas = {libre, proc, listo, otro};
        for (GameObject* o : looks.Etapas) o->SetActive(false);
        m->tiposBotones.push_back(looks);
    }
    for (int t = 0; t < GameData::kPlantTypes; ++t) {
        // Two columns of five rows, 62 apart: t = 7 goes to the right-hand column at (290, 6). As
        // with the seeds, the layout has places for ten plant types.
        const Vec2 p{t < 5 ? -290.0f : 290.0f, 130.0f - 62 * static_cast<float>(t % 5)};
        Button* row = ui.Boton(eleccion, "Planta" + std::to_string(t), p, {540, 56}, kMarco, [m, t] { m->ColocarPlanta(t); });
        GameObject* o = &row->gameObject();
        ui.Icon(o, "icon:plant", {0.5f, 0.5f}, {-240, 0}, {40, 40});
        InfoInv info;
        info.Cantidad = ui.Etiqueta(o, "Cantidad", "", 24, {-170, 0}, {80, 40});
        ui.Icon(o, "icon:clock", {0.5f, 0.5f}, {-90, 0}, {30, 30});
        info.Tiempo = ui.Etiqueta(o, "Tiempo", "", 24, {-20, 0}, {100, 40});
        ui.Icon(o, "icon:wood", {0.5f, 0.5f}, {90, 0}, {30, 30});
        info.Recursos = ui.Etiqueta(o, "Recursos", "", 24, {160, 0}, {100, 40}, kOro);
        // Pushed in plant order, so the entry at t holds the labels of the row that calls
        // ColocarPlanta(t).
        m->infoInventario.push_back(info);
    }
    ui.Boton(eleccion, "Volver", {-540, -160}, {100, 50}, kAzul, [m] { m->Voler(); });
    ui.Icon(eleccion->Find("Volver"), "icon:arrowup", {0.5f, 0.5f}, {}, {30, 30});
}

// Sets up the furniture machine and a panel whose three pages follow a chest from choice through
// countdown to collection.
void BuildMaquinaMuebles(SceneContext& ctx, const Ui& ui) {
    Engine& e = ctx.engine;
    const ProductionData& P = ctx.data.production;
    const MachineData& d = P.MaquinaMuebles;
    GameObject* b = Edificio(ctx, "MaquinaMuebles");
    auto* m = b->AddComponent<GestorMaquinaMuebles>();
    m->RectificacionCamara = d.RectificacionCamara;
    m->Zoom = d.Zoom;
    m->Maquinas = {Modelo(e, d.Maquinas[0], b, false), Modelo(e, d.Maquinas[1], b, true)};
    m->animMaq = m->Maquinas[1]->AddComponent<Animator>();
    m->animMaq->controller = kMaquinaControlador;
    Modelo(e, P.cofre, b, true);
    m->Exclamacion = Marca(e, b, "Exclamacion");
    m->Sonido = e.CreateObject("Sonido", b);
    m->Sonido->SetActive(false);
    // The figures go in before the menu exists; the label pointers of the same three entries are
    // added further down. The index is the kind of chest, the same number that EmpezarCofre
    // receives.
    for (size_t k = 0; k < 3; ++k) {
        m->caracteristicas[k].TiempoNecesario = P.cofres[k].TiempoNecesario;
        m->caracteristicas[k].RecursosNecesarios = P.cofres[k].RecursosNecesarios;
    }
    m->Marcos = {"tarjeta", "marco", "circle"};  // normal, special, legendary
    m->SpriteBot = {"icon:box", "icon:arrowup"};

    Animator* anim = nullptr;
    GameObject* panel = Panel(ui, ctx, "MenuMaquinaMuebles", anim, [m] { m->Bajar(); });
    m->anim = anim;
    const Vec2 pagina{kPanel.x - 40, kPanel.y - 80};
    GameObject* eleccion = ui.Box(panel, "Eleccion", {0.5f, 0.5f}, {0, -20}, pagina, "rounded", kTarjeta);
    GameObject* cuenta = ui.Box(panel, "Cuenta", {0.5f, 0.5f}, {0, -20}, pagina, "rounded", kTarjeta);
    GameObject* listo = ui.Box(panel, "Listo", {0.5f, 0.5f}, {0, -20}, pagina, "rounded", kTarjeta);
    // The three pages share one rectangle, and their index is the stage: 0 choosing, 1 waiting, 2
    // ready.
    m->Etapas = {eleccion, cuenta, listo};
    // One palette with two uses: k colours the chest buttons and j the rarity columns inside each
    // of them. Changing the order recolours both.
    const Color marcos[3] = {{0.55f, 0.75f, 0.95f, 1}, {0.75f, 0.5f, 0.95f, 1}, {1, 0.75f, 0.25f, 1}};
    for (int k = 0; k < 3; ++k) {
        Button* c = ui.Boton(eleccion, "Cofre" + std::to_string(k), {-360.0f + 360 * static_cast<float>(k), 0}, {320, 300},
                             marcos[k], [m, k] { m->EmpezarCofre(k); });
        GameObject* o = &c->gameObject();
        ui.Icon(o, "icon:box", {0.5f, 0.5f}, {0, 90}, {80, 80});
        // A reference is needed here: with a copy, the label pointers set below would be lost at
        // the end of the pass.
        CaracteristicasCofre& ch = m->caracteristicas[static_cast<size_t>(k)];
        ui.Icon(o, "icon:clock", {0.5f, 0.5f}, {-60, 20}, {30, 30});
        ch.TextoTiempoNecesario = ui.Etiqueta(o, "Tiempo", "", 28, {30, 20}, {140, 40});
        ui.Icon(o, "icon:wood", {0.5f, 0.5f}, {-60, -30}, {30, 30});
        ch.TextoRecursosNecesarios = ui.Etiqueta(o, "Madera", "", 28, {30, -30}, {140, 40}, kOro);
        for (int j = 0; j < 3; ++j) {
            // Three columns at x = -95, 0 and 95. Name and percentage are pushed together, so
            // position j in both lists is the same rarity.
            const float x = -95.0f + 95 * static_cast<float>(j);
            ch.TextoNombreRareza.push_back(ui.Etiqueta(o, "NombreRareza" + std::to_string(j), "", 15, {x, -74}, {94, 24}, marcos[j]));
            ch.TextoPorcentajeRareza.push_back(ui.Etiqueta(o, "Rareza" + std::to_string(j), "", 22, {x, -102}, {90, 34}, marcos[j]));
        }
    }
    ui.Icon(cuenta, "icon:clock", {0.5f, 0.5f}, {-200, 40}, {90, 90});
    m->CronometroTexto = ui.Etiqueta(cuenta, "Cronometro", "", 48, {0, 40}, {260, 70});
    Button* adelantar = ui.Boton(cuenta, "Adelantar", {0, -90}, {220, 70}, kVerde, [m] { m->AdelantarCofre(); });
    m->GemasTexto = ui.Etiqueta(&adelantar->gameObject(), "Gemas", "", 32, {-20, 0}, {100, 50});
    ui.Icon(&adelantar->gameObject(), "icon:gem", {0.5f, 0.5f}, {50, 0}, {36, 36});
    // The piece won, with its name under it; hidden while the chest is still closed.
    GameObject* pieza = ui.Group(listo, "Pieza", {0.5f, 0.5f}, {-200, 0}, {360, 300});
    m->Pieza = pieza;
    // The first colour is only a starting value; ImaMarc keeps the image so that the manager can
    // change the frame later.
    GameObject* marco = ui.Box(pieza, "Marco", {0.5f, 0.5f}, {0, 30}, {200, 200}, "rounded", marcos[0]);
    m->ImaMarc = marco->GetComponent<Image>();
    m->ImaMue = ui.Box(marco, "Mueble", {0.5f, 0.5f}, {}, {160, 160}, "icon:box", kBlanco)->GetComponent<Image>();
    m->NombrePieza = ui.Etiqueta(pieza, "Nombre", "", 30, {0, -110}, {360, 44});
    // Types, series and rarities are appended in the order of the data tables, so a table index
    // also finds its names here.
    for (const FurnitureType& t : ctx.data.furniture) m->NombresTipo.push_back(t.names);
    for (const FurnitureSeries& s : ctx.data.series) m->NombresSerie.push_back(s.names);
    m->NombresRareza.assign(ctx.data.rarityNames.begin(), ctx.data.rarityNames.end());
    Button* cofre = ui.Boton(listo, "Cofre", {200, 10}, {200, 200}, kOro, [m] { m->Recoger(); });
    m->ImaBoton = ui.Icon(&cofre->gameObject(), "icon:box", {0.5f, 0.5f}, {}, {120, 120});
    // The animator sits on the chest button itself, so whatever it drives also affects the icon,
    // which is a child of that button.
    m->animCofre = cofre->gameObject().AddComponent<Animator>();
    m->animCofre->controller = kMaquinaControlador;
}

// The manager gets an object of its own, since achievements belong to no building. Texts are
// turned round as for the greenhouse help, into six lists, and Recompensas grows once per
// achievement, so an index matches text and reward.
void BuildLogros(SceneContext& ctx) {
    auto* g = ctx.engine.CreateObject("GestorLogros")->AddComponent<GestorLogros>();
    const auto& logros = ctx.data.production.logros;
    g->TextosLogros.assign(6, RaidTexto{});
    for (const AchievementData& l : logros) {
        for (size_t k = 0; k < 6; ++k) g->TextosLogros[k].Texto.push_back(l.texts[k]);
        g->Recompensas.push_back(l.Recompensa);
    }
}

// Builds the zone switch and the alert on the always-present display, not on the windows canvas
// that holds the menus.
void BuildInterfaz(SceneContext& ctx, const Ui& ui) {
    Engine& e = ctx.engine;
    GameObject* o = e.CreateObject("Interfaz", ctx.hud);
    auto* interfaz = o->AddComponent<Interfaz>();
    interfaz->anim = o->AddComponent<Animator>();
    interfaz->anim->controller = kCambioControlador;
    // Anchored to the lower right corner; the offset of (-90, 90) leaves the 120-unit square 30
    // units from both edges.
    GameObject* zona = ui.Group(ctx.hud, "Zona", {1, 0}, {-90, 90}, {120, 120});
    Button* aNave = ui.Boton(zona, "IrNave", {}, {110, 110}, kAzul, [interfaz] { interfaz->Cambio(1); });
    ui.Icon(&aNave->gameObject(), "icon:ship", {0.5f, 0.5f}, {}, {70, 70});
    Button* aHotel = ui.Boton(zona, "IrHotel", {}, {110, 110}, kAzul, [interfaz] { interfaz->Cambio(0); });
    ui.Icon(&aHotel->gameObject(), "icon:hotel", {0.5f, 0.5f}, {}, {70, 70});
    // The lists go by the zone a button belongs to, not by where it leads: Hotel holds the button
    // towards the ship and Nave the one back. Both buttons share the same place, so only one
    // should be on.
    interfaz->Hotel = {&aNave->gameObject()};
    interfaz->Nave = {&aHotel->gameObject()};

    GameObject* p = e.CreateObject("InterfazPrincipal", ctx.hud);
    auto* principal = p->AddComponent<InterfazPrincipal>();
    // Made after the two buttons and under the same parent, at its upper left, so it accompanies
    // the zone switch. It begins hidden, with its image kept in AlertaIm.
    GameObject* alerta = ui.Box(zona, "Alerta", {0.5f, 0.5f}, {-40, 60}, {56, 56}, "icon:wood", {1, 0.55f, 0.3f, 1});
    principal->AlertaIm = alerta->GetComponent<Image>();
    principal->AlertasSpr = {"icon:wood", "icon:box", "icon:star"};
    alerta->SetActive(false);
}

}  // namespace

void BuildProduction(SceneContext& ctx) {
    // Goes first because the builders give their animators nothing but a controller name, which
    // has to be registered by the time it is looked up.
    Controladores(ctx.engine);
    // The inner braces initialise the UIBuilder base, the outer ones Ui itself. This object ends
    // with the function, which is fine because listeners capture manager pointers and never ui.
    const Ui ui{{ctx.engine}};
    BuildLogros(ctx);
    BuildInvernadero(ctx, ui);
    BuildMaquinaMadera(ctx, ui);
    BuildMaquinaMuebles(ctx, ui);
    BuildInterfaz(ctx, ui);
}

}  // namespace nebula
