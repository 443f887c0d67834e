/*
 * Builds the three area panels in code: widgets, listeners and the pointers their menu components
 * keep. BuildMenus registers the animator controllers, then builds the panels in turn with one
 * shared Ui. Each builder starts from HacerPanel, copies the returned animator, slide and pages
 * into its component, and fills page 0 with upgrades, page 1 with achievements and page 2 with
 * information. Listeners hold raw pointers to the component or a dispatcher, so these have to
 * exist before the widgets that call them. Upgrade rows, banners and badges start hidden until a
 * menu is filled.
 */
#include "areas/MenusScene.h"

#include <string>

#include "areas/BotonesDesplegables.h"
#include "areas/GeneradorAire.h"
#include "areas/MenuArea.h"
#include "areas/MenuGenerador.h"
#include "areas/MenuHabitacion.h"
#include "core/Animator.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Panel geometry on the 1280×720 canvas: the panels rise from below the bottom edge.
constexpr Vec2 kPanelSize{1220, 440};
// Strip and pages share the panel's height of 440. The pages are 440 - 64 - 20 = 356 high and
// start 14 above the bottom, so they end at 370; the strip, 6 below the top, covers 370 to 434.
// The two meet exactly whatever this height is.
constexpr float kCabecera = 64;                  // height of the tab strip
// Both places give the panel's centre against the bottom edge of the canvas. Raised, 220 + 8 = 228
// spans 8 to 448; down, -220 - 24 = -244 leaves the top edge at -24, out of sight.
constexpr Vec2 kArriba{0, kPanelSize.y * 0.5f + 8};
constexpr Vec2 kAbajo{0, -kPanelSize.y * 0.5f - 24};
constexpr Vec2 kFila{224, 336};                  // one upgrade row
constexpr Vec2 kPagina{kPanelSize.x - 28, kPanelSize.y - kCabecera - 20};
constexpr float kAnchoPestana = 110;
// Measured from the strip's left end to each tab's centre. Tabs are 110 wide and 120 apart, which
// leaves gaps of 10, so a wider tab needs wider steps.
constexpr float kPestanas[3] = {60, 180, 300};  // places of the three tabs in the strip

const Color kMarco{0.17f, 0.10f, 0.33f, 0.97f};
const Color kPaginaColor{0.24f, 0.16f, 0.44f, 1};
const Color kCaja{0.32f, 0.22f, 0.55f, 1};
const Color kPestana{0.45f, 0.32f, 0.70f, 1};
const Color kComprar{0.22f, 0.72f, 0.38f, 1};
const Color kOro{1, 0.86f, 0.35f, 1};
const Color kSuave{0.86f, 0.84f, 1, 1};
const Color kInsignia{0.12f, 0.07f, 0.25f, 0.9f};

constexpr const char* kControladorPanel = "MenuPanel";
constexpr const char* kControladorPulsar = "BotonPulsar";
constexpr const char* kControladorLogro = "LogroPulsar";

// Controllers are registered under the names that the Animators below refer to. Looking each name
// up first keeps a second BuildMenus on the same engine from registering it twice.
void RegistrarControladores(Engine& e) {
    if (!e.FindAnimatorController(kControladorPanel)) {
        AnimatorControllerDef d;
        d.name = kControladorPanel;
        d.parameters.push_back({"Up", AnimatorParameterDef::Type::Bool, 0});
        // These states carry no events and move nothing: MenuDeslizante does the sliding and reads
        // which way to go. Sharing kDuracion keeps the animator and the panel in step.
        d.states.push_back({"Abajo", MenuDeslizante::kDuracion, false, {}});
        d.states.push_back({"Arriba", MenuDeslizante::kDuracion, false, {}});
        d.transitions.push_back({"Abajo", "Arriba", {{"Up", AnimatorConditionDef::Mode::If, 0}}, false, 1});
        d.transitions.push_back({"Arriba", "Abajo", {{"Up", AnimatorConditionDef::Mode::IfNot, 0}}, false, 1});
        d.defaultState = "Abajo";
        e.RegisterAnimatorController(d);
    }
    if (!e.FindAnimatorController(kControladorPulsar)) {
        // A press flashes the button; the end of the flash clears "Pulsar" again.
        AnimatorControllerDef d;
        d.name = kControladorPulsar;
        d.parameters.push_back({"Pulsar", AnimatorParameterDef::Type::Bool, 0});
        d.states.push_back({"Quieto", 1, true, {}});
        // The event comes at the very end of the state. If "Pulsar" were still set back in Quieto,
        // the first transition would start the flash again, and one press would flash without end.
        d.states.push_back({"Pulsado", 0.15f, false, {{0.15f, "QuitarBool", false, {}}}});
        d.transitions.push_back({"Quieto", "Pulsado", {{"Pulsar", AnimatorConditionDef::Mode::If, 0}}, false, 1});
        d.transitions.push_back({"Pulsado", "Quieto", {}, true, 1});
        d.defaultState = "Quieto";
        e.RegisterAnimatorController(d);
    }
    if (!e.FindAnimatorController(kControladorLogro)) {
        // An achievement row pulses while "Pulsar" is set.
        AnimatorControllerDef d;
        d.name = kControladorLogro;
        d.parameters.push_back({"Pulsar", AnimatorParameterDef::Type::Bool, 0});
        d.states.push_back({"Quieto", 1, true, {}});
        // This state repeats and has no event that clears the boolean, unlike the button flash, so
        // the code that sets "Pulsar" has to clear it to stop the pulse.
        d.states.push_back({"Pulsando", 0.6f, true, {}});
        d.transitions.push_back({"Quieto", "Pulsando", {{"Pulsar", AnimatorConditionDef::Mode::If, 0}}, false, 1});
        d.transitions.push_back({"Pulsando", "Quieto", {{"Pulsar", AnimatorConditionDef::Mode::IfNot, 0}}, false, 1});
        d.defaultState = "Quieto";
        e.RegisterAnimatorController(d);
    }
}

// Adds two shorthands to the scene builder: a Button on an existing object, and a coloured label
// that starts empty because its text arrives when a menu is filled.
struct Ui : UIBuilder {
    Button* Boton(GameObject* o) const { return o->AddComponent<Button>(); }
    Text* Etiqueta(GameObject* parent, const std::string& name, int size, Vec2 anchor, Vec2 pos, Vec2 box,
                   Color color = {1, 1, 1, 1}, int hAlign = 1) const {
        Text* t = Label(parent, name, "", size, anchor, pos, box, hAlign);
        t->color = color;
        return t;
    }
};

// The panel's frame, its tab strip and the three overlapping pages; returns the pages' holder.
struct Panel {
    GameObject* root;
    GameObject* cabecera;
    std::vector<GameObject*> paginas;
    Animator* anim;
    MenuDeslizante slide;
};

// Children are added in drawing order: frame, page holder, tab strip. The root starts at kAbajo,
// which agrees with the slide's initial t of 0, so the panel is out of sight until its component
// raises it.
Panel HacerPanel(const Ui& ui, GameObject* canvas, const std::string& name) {
    Panel p{};
    p.root = ui.Group(canvas, name, {0.5f, 0}, kAbajo, kPanelSize);
    p.anim = p.root->AddComponent<Animator>();
    p.anim->controller = kControladorPanel;
    p.slide.panel = p.root->GetComponent<RectTransform>();
    p.slide.arriba = kArriba;
    p.slide.abajo = kAbajo;
    GameObject* marco = ui.Box(p.root, "Marco", {0.5f, 0.5f}, {}, kPanelSize, "marco", kMarco);
    marco->GetComponent<Image>()->raycastTarget = true;  // takes the touches meant for the panel
    GameObject* holder = ui.Group(p.root, "Paginas", {0.5f, 0}, {0, kPagina.y * 0.5f + 14}, kPagina);
    const char* nombres[] = {"PaginaMejoras", "PaginaLogros", "PaginaInfo"};
    for (const char* n : nombres) p.paginas.push_back(ui.Box(holder, n, {0.5f, 0.5f}, {}, kPagina, "tarjeta", kPaginaColor));
    // This changes the drawing order under the holder, not the order of p.paginas: index 0 stays
    // upgrades, 1 achievements and 2 information, and the builders and slide.pestanas rely on
    // that.
    p.paginas[0]->SetAsLastSibling();  // the upgrades page in front until a tab says otherwise
    p.cabecera = ui.Group(p.root, "Cabecera", {0.5f, 1}, {0, -kCabecera * 0.5f - 6}, {kPanelSize.x - 28, kCabecera});
    return p;
}

// Tabs, buttons and banners speak in pictures, so the panels read the same in every language.
GameObject* Pestana(const Ui& ui, GameObject* cabecera, const std::string& name, const std::string& icon, float x,
                    std::function<void()> al) {
    GameObject* o = ui.Box(cabecera, name, {0, 0.5f}, {x, 0}, {kAnchoPestana, 54}, "rounded", kPestana);
    // The icon is a child with its own Image, so the tab's background Image stays free for the
    // builders to hand to slide.pestanas, where it is lit.
    ui.Icon(o, icon, {0.5f, 0.5f}, {}, {44, 44});
    ui.Boton(o)->AddListener(std::move(al));
    return o;
}

GameObject* Cerrar(const Ui& ui, GameObject* cabecera, std::function<void()> al) {
    GameObject* o = ui.Box(cabecera, "Cerrar", {1, 0.5f}, {-30, 0}, {56, 56}, "icon:close", {1, 1, 1, 1});
    o->tag = "Close";
    ui.Boton(o)->AddListener(std::move(al));
    return o;
}

// One upgrade row: level badge, reward, lock, instalment slider, costs and the buy button.
BotonDesplegable HacerFila(const Ui& ui, GameObject* filas, int j, std::function<void()> comprar) {
    BotonDesplegable b;
    GameObject* o = ui.Box(filas, "Fila" + std::to_string(j), {0.5f, 0.5f}, {}, kFila, "fondo:0", {1, 1, 1, 1});
    b.Objeto = o;
    b.Imagen = o->GetComponent<Image>();
    GameObject* nivel = ui.Box(o, "Insignia", {0, 1}, {34, -34}, {52, 52}, "circle", kInsignia);
    b.Nivel = ui.Etiqueta(nivel, "Nivel", 26, {0.5f, 0.5f}, {}, {50, 46}, kOro);
    // The reward icon and the padlock below take the same place and size. The padlock is created
    // later, so it covers the icon if both are active.
    b.ImagenRecompensa = ui.Icon(o, "icon:star", {0.5f, 1}, {0, -78}, {84, 84});
    b.Recompensa = ui.Etiqueta(o, "Recompensa", 30, {0.5f, 1}, {0, -142}, {200, 40}, kOro);
    b.Candado = ui.Icon(o, "icon:lock", {0.5f, 1}, {0, -78}, {84, 84});
    b.Requerimiento = ui.Etiqueta(o, "Requerimiento", 19, {0.5f, 1}, {0, -170}, {200, 76}, kSuave);

    // Placement rectangles: small nudges from the anchors below, set again on creation.
    // The slider sits just over the buy button and the final costs above it, so neither covers the other.
    GameObject* linea = ui.Group(o, "LineaSlider", {0.5f, 0}, {0, 102}, {188, 24});
    // Heights above the row's bottom edge: buy button 19 to 85, slider 90 to 114, costs 122 to
    // 162. The slider is stretched inside this rectangle, so moving the rectangle moves the bar.
    b.LineaSlider = linea->GetComponent<RectTransform>();
    GameObject* slider = ui.Stretched(linea, "Slider");
    b.Slider = slider->AddComponent<Slider>();
    b.Slider->interactable = false;  // shows the instalments paid; not a control
    b.Slider->wholeNumbers = true;

    // The two costs sit side by side in a row 224 wide: anchors 0.27 and 0.73 give centres near 60
    // and 164, so the rectangles, each 100 wide, leave about 3 between them.
    for (int k = 0; k < 2; ++k) {
        GameObject* rect = ui.Group(o, k == 0 ? "Req0Rect" : "Rep1Rect", {k == 0 ? 0.27f : 0.73f, 0}, {0, 142},
                                    {100, 40});
        (k == 0 ? b.Req0Rect : b.Rep1Rect) = rect->GetComponent<RectTransform>();
        Text* cantidad = ui.Etiqueta(rect, "Requisito" + std::to_string(k), 24, {0.5f, 0.5f}, {16, 0}, {64, 36},
                                     {1, 1, 1, 1}, 0);
        b.Requisito.push_back(cantidad);
        // The icon hangs from the cost's rectangle, beside the label rather than under it, so
        // moving Req0Rect or Rep1Rect carries both. Index k pairs ImRequisito with Requisito.
        b.ImRequisito.push_back(ui.Icon(cantidad->gameObject().parent(), "icon:mineral", {0, 0.5f}, {18, 0}, {34, 34}));
    }

    GameObject* boton = ui.Box(o, "Boton", {0.5f, 0}, {0, 52}, {192, 66}, "rounded", kComprar);
    b.Boton = ui.Boton(boton);
    b.Boton->AddListener(std::move(comprar));
    b.PrecioEtapa = ui.Etiqueta(boton, "PrecioEtapa", 28, {0.5f, 0.5f}, {18, 0}, {130, 50});
    // The coin is a child of the price label: switching the label's object off hides both, while
    // clearing the text leaves the coin. This matters because the instalment price and the final
    // price share the one button.
    ui.Icon(&b.PrecioEtapa->gameObject(), "icon:coin", {0, 0.5f}, {-14, 0}, {34, 34});
    GameObject* oro = ui.Group(boton, "OroMejoraRect", {0.5f, 0.5f}, {0, 0}, {150, 50});
    b.OroMejoraRect = oro->GetComponent<RectTransform>();
    b.PrecioMejora = ui.Etiqueta(oro, "PrecioMejora", 28, {0.5f, 0.5f}, {14, 0}, {120, 50});
    ui.Icon(&b.PrecioMejora->gameObject(), "icon:coin", {0, 0.5f}, {-14, 0}, {34, 34});
    return b;
}

// One information row: an icon and a figure in a box.
Estadistica HacerEstadistica(const Ui& ui, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                             Vec2 size) {
    GameObject* caja = ui.Box(parent, name, anchor, pos, size, "tarjeta", kCaja);
    Estadistica e;
    // The fitter is the box itself, so hiding its object hides the whole figure, as the room menu
    // does.
    e.fitter = caja->GetComponent<RectTransform>();
    // The icon is square and follows the box height; the text takes the rest. In a box of 220 by
    // 76 the icon covers 13 to 71 and the text 78 to 210.
    e.Imagen = ui.Icon(caja, "icon:star", {0, 0.5f}, {size.y * 0.5f + 4, 0}, {size.y - 18, size.y - 18});
    e.Texto = ui.Etiqueta(caja, "Texto", 30, {1, 0.5f}, {-(size.x - size.y) * 0.5f - 4, 0}, {size.x - size.y - 12, size.y - 8});
    return e;
}

// One achievement row: open, reached and claimed states, the text, the gem reward and the claim button.
// Rows fill the page in a grid of `columnas` columns, top to bottom.
menu::Log HacerLogro(const Ui& ui, GameObject* parent, int k, int columnas, BotonesDesplegables* d) {
    const float ancho = (kPagina.x - 20) / static_cast<float>(columnas) - 10;
    const Vec2 size{ancho, 76};
    const float x = -kPagina.x * 0.5f + 15 + (ancho + 10) * (static_cast<float>(k % columnas) + 0.5f);
    const float y = -50 - static_cast<float>(k / columnas) * 86.0f;
    GameObject* fila = ui.Box(parent, "Logro" + std::to_string(k), {0.5f, 1}, {x, y}, size, "tarjeta", kCaja);
    menu::Log l;
    // State objects cover the row: open (a dim star), reached (a gold star and the claim button) and
    // claimed (a green star), so the claim button shows only while there is something to claim.
    const char* estados[] = {"Abierto", "Alcanzado", "Reclamado"};
    const Color tintes[] = {{0.55f, 0.55f, 0.65f, 1}, {1, 0.8f, 0.2f, 1}, {0.3f, 0.85f, 0.45f, 1}};
    // The order is a contract: MenuLlenarLogros lights the object whose index equals the saved
    // state. Open is lit at first, so a row is readable before it is filled.
    for (int s = 0; s < 3; ++s) {
        GameObject* e = ui.Stretched(fila, estados[s]);
        ui.Icon(e, "icon:star", {0, 0.5f}, {38, 0}, {52, 52}, tintes[s]);
        e->SetActive(s == 0);
        l.game.push_back(e);
    }
    // The text gets what the star on the left and the reward on the right leave over. In a row 576
    // wide it runs from 72 to 432, and the claim button starts at 444.
    const float texto = ancho - 76 - 140;
    l.Text = ui.Etiqueta(fila, "Texto", 20, {0, 0.5f}, {72 + texto * 0.5f, 0}, {texto, 70}, {1, 1, 1, 1}, 0);
    // The parent is the reached state, index 1, so switching states shows and hides the button
    // without further code. The achievement text hangs from the row instead and stays visible in
    // all three states.
    GameObject* boton = ui.Box(l.game[1], "Reclamar", {1, 0.5f}, {-70, 0}, {124, 56}, "rounded", kComprar);
    l.Boton = ui.Boton(boton);
    // k is the row's place in this panel, not the achievement's number; MenuLlenarLogros shows
    // achievement first + k in this row.
    l.Boton->AddListener([d, k] { d->EjecutarLogro(k); });
    l.anim = fila->AddComponent<Animator>();
    l.anim->controller = kControladorLogro;
    ui.Icon(boton, "icon:gem", {0, 0.5f}, {24, 0}, {32, 32});
    l.RecTexto.push_back(ui.Etiqueta(boton, "Gemas", 24, {0.5f, 0.5f}, {14, 0}, {70, 46}));
    // The second reward label belongs to the open state, where the claim button is not up: each
    // state shows the reward once.
    ui.Icon(l.game[0], "icon:gem", {1, 0.5f}, {-104, 0}, {28, 28}, {1, 1, 1, 0.8f});
    l.RecTexto.push_back(ui.Etiqueta(l.game[0], "GemasTexto", 22, {1, 0.5f}, {-56, 0}, {64, 36}, kSuave));
    return l;
}

// Builds one help box with a square picture on the left and the text beside it. In a box of 570 by
// 100 the picture covers 12 to 88 and the text 100 to 554. It starts hidden, and MenuLlenarAyudas
// shows it when an entry falls to it.
Help HacerAyuda(const Ui& ui, GameObject* parent, int k, Vec2 pos, Vec2 size) {
    Help h;
    h.game = ui.Box(parent, "Ayuda" + std::to_string(k), {0.5f, 0}, pos, size, "tarjeta", kCaja);
    h.imagen = ui.Icon(h.game, "icon:star", {0, 0.5f}, {size.y * 0.5f, 0}, {size.y - 24, size.y - 24});
    h.Text = ui.Etiqueta(h.game, "Texto", 20, {1, 0.5f}, {-(size.x - size.y) * 0.5f - 8, 0},
                         {size.x - size.y - 16, size.y - 10}, {1, 1, 1, 1}, 0);
    h.game->SetActive(false);
    return h;
}

// Three stars 130 apart, the middle one larger and raised. The builders add the banner after the
// rows, so it is drawn over them once activated.
GameObject* Banner(const Ui& ui, GameObject* parent) {
    GameObject* o = ui.Box(parent, "Completo", {0.5f, 0.5f}, {}, {460, 150}, "fondo:6", {1, 1, 1, 1});
    for (int k = 0; k < 3; ++k)
        ui.Icon(o, "icon:star", {0.5f, 0.5f}, {-130.0f + 130.0f * static_cast<float>(k), k == 1 ? 10.0f : -6.0f},
                k == 1 ? Vec2{110, 110} : Vec2{84, 84});
    o->SetActive(false);
    return o;
}

// A small badge on a tab that tells that some achievement can be claimed.
GameObject* Disponible(const Ui& ui, GameObject* tab) {
    GameObject* o = ui.Box(tab, "LogroDisponible", {1, 1}, {-6, -6}, {26, 26}, "circle", {1, 0.3f, 0.3f, 1});
    ui.Label(o, "Texto", "!", 20, {0.5f, 0.5f}, {}, {24, 24});
    // Starts hidden, so a tab makes no promise before the achievements have been checked.
    o->SetActive(false);
    return o;
}

// Puts a dispatcher on the object together with an animator for the press flash. A panel's root
// already carries the slide's Animator from HacerPanel, so code should use the stored pointers,
// d->anim for the flash and m->anim for the slide, rather than look an Animator up by type.
BotonesDesplegables* Dispatcher(GameObject* o) {
    auto* d = o->AddComponent<BotonesDesplegables>();
    d->anim = o->AddComponent<Animator>();
    d->anim->controller = kControladorPulsar;
    return d;
}

// ------------------------------------------------------------------ the area menu

void BuildMenuArea(SceneContext& ctx, const Ui& ui) {
    const MenusData& data = ctx.data.menus;
    Panel p = HacerPanel(ui, ctx.windows, "MenuArea");
    auto* m = p.root->AddComponent<MenuArea>();
    m->anim = p.anim;
    // The slide is copied before any tab exists. The tabs are therefore added below to the
    // component's copy, m->slide, and a later change to p.slide would have no effect.
    m->slide = p.slide;
    // In spite of its name, this field holds the pages; the tab images go into slide.pestanas.
    m->Pestana = p.paginas;
    m->Fondos = data.fondos;
    m->Recompensas = data.recompensas;
    m->SpriHotel = data.hotel;
    m->SpriNave = data.nave;
    m->RepararSpr = data.reparar;
    m->AnadirCarro = data.anadirCarro;
    for (const HelpPage& h : data.ayudas) m->SprAyuda.push_back(h.picture);
    m->IdiomaText.resize(6);
    // Turns the data from page by language into language by page, the form MenuLlenarAyudas reads:
    // page 2 in language 1 becomes IdiomaText[1].Texto[2]. A text is added for each page, so the
    // same index also finds its picture in SprAyuda.
    for (const HelpPage& h : data.ayudas)
        for (size_t l = 0; l < 6; ++l) m->IdiomaText[l].Texto.push_back(h.texts[l]);
    // Created before the rows, because their listeners copy this pointer. The panel's rows,
    // achievements and repair button all go through this one dispatcher.
    auto* d = Dispatcher(p.root);
    m->TipoBoton = d;

    // Tabs: upgrades, achievements (hotel mode only) and information, which takes the achievements'
    // place in ship mode.
    GameObject* tabs = p.cabecera;
    GameObject* mejorasTab = Pestana(ui, tabs, "BotonMejoras", "icon:arrowup", kPestanas[0], [m] { m->CambioAMejoras(); });
    GameObject* logros = Pestana(ui, tabs, "BotonCambio", "icon:star", kPestanas[1], [m] { m->CambioALogos(); });
    m->BotonCambio = logros;
    m->BotonHotel.push_back(logros->GetComponent<Button>());
    m->LogroDisponible = Disponible(ui, logros);
    GameObject* info = Pestana(ui, tabs, "BotonInfo", "icon:info", kPestanas[2], [m] { m->CambioAInfo(); });
    // The order has to match the pages, since the slide lights the tab by the index of the page in
    // front.
    m->slide.pestanas = {mejorasTab->GetComponent<Image>(), logros->GetComponent<Image>(), info->GetComponent<Image>()};
    m->BotonCambioInfo = info->GetComponent<RectTransform>();
    // Index 0 is the information tab's own place at 300 and index 1 the achievements tab's place
    // at 180. The objects are empty markers whose positions the tab can take over.
    for (float x : {kPestanas[2], kPestanas[1]}) {
        GameObject* lugar = ui.Group(tabs, "PosInfo", {0, 0.5f}, {x, 0}, {kAnchoPestana, 54});
        m->PosInfo.push_back(lugar->GetComponent<RectTransform>());
    }
    m->ImNave = ui.Icon(tabs, data.hotel, {0.5f, 0.5f}, {150, 0}, {54, 54});
    Cerrar(ui, tabs, [m] { m->Bajar(); });

    // Upgrades page: the rows, the completion banner and the repair button.
    GameObject* mejoras = p.paginas[0];
    GameObject* filas = ui.Group(mejoras, "Filas", {0.5f, 0.5f}, {0, 0}, {kPagina.x - 20, kFila.y});
    m->hori = filas->AddComponent<LayoutGroup>();
    m->hori->spacing = 12;
    m->hori->center = true;
    for (int j = 0; j < MenuArea::kFilas; ++j) {
        // j is copied into the listener, so each button keeps its own row index after the loop has
        // moved on.
        BotonDesplegable b = HacerFila(ui, filas, j, [d, j] { d->EjecutarBotonArea(j); });
        b.Objeto->SetActive(false);
        // The record holds only pointers to widgets, so this copy and b refer to the same row on
        // screen.
        m->Botones.push_back(b);
    }
    m->Completo = Banner(ui, mejoras);
    GameObject* reparar = ui.Box(mejoras, "BotonRestaurar", {1, 1}, {-110, -40}, {200, 60}, "rounded", {0.95f, 0.55f, 0.2f, 1});
    m->RepIma = ui.Icon(reparar, data.reparar, {0, 0.5f}, {30, 0}, {40, 40});
    m->RepararTexto = ui.Etiqueta(reparar, "RepararTexto", 26, {0.5f, 0.5f}, {20, 0}, {140, 50});
    ui.Boton(reparar)->AddListener([d] { d->EjecutarRestaurar(); });
    // Out of sight by default, since an area in service has nothing to repair.
    reparar->SetActive(false);
    m->BotonRestaurar = reparar;

    // Achievements page.
    for (int k = 0; k < MenuArea::kLogros; ++k) m->LogrosObjetos.push_back(HacerLogro(ui, p.paginas[1], k, 3, d));

    // Information page: five figures across the top, help pages below.
    for (int k = 0; k < MenuArea::kEstadisticas; ++k)
        m->Estadisticas.push_back(HacerEstadistica(ui, p.paginas[2], "Estadistica" + std::to_string(k), {0.5f, 1},
                                                   {-476.0f + 238.0f * static_cast<float>(k), -52}, {220, 76}));
    // Two columns, filled left then right: entries 0 and 1 form the upper line, later ones the
    // lower. At 570 wide and 292 off centre, the boxes leave a gap of 14 in the middle.
    for (int k = 0; k < MenuArea::kAyudas; ++k)
        m->Ayudas.push_back(HacerAyuda(ui, p.paginas[2], k,
                                       {k % 2 == 0 ? -292.0f : 292.0f, k < 2 ? 136.0f : 24.0f}, {570, 100}));
}

// ------------------------------------------------------------------ the generator menu

void BuildMenuGenerador(SceneContext& ctx, const Ui& ui) {
    Panel p = HacerPanel(ui, ctx.windows, "MenuGenerador");
    auto* m = p.root->AddComponent<MenuGenerador>();
    m->anim = p.anim;
    m->slide = p.slide;
    m->Pestana = p.paginas;
    // Here the dispatcher serves only the achievement rows; upgrades and building go straight to
    // GeneradorAire.
    auto* d = Dispatcher(p.root);

    GameObject* tabs = p.cabecera;
    GameObject* mejorasTab = Pestana(ui, tabs, "BotonMejoras", "icon:arrowup", kPestanas[0], [m] { m->CambioAMejoras(); });
    GameObject* logros = Pestana(ui, tabs, "BotonLogros", "icon:star", kPestanas[1], [m] { m->CambioALogos(); });
    m->LogroDisponible = Disponible(ui, logros);
    GameObject* info = Pestana(ui, tabs, "BotonInfo", "icon:info", kPestanas[2], [m] { m->CambioAInfo(); });
    m->slide.pestanas = {mejorasTab->GetComponent<Image>(), logros->GetComponent<Image>(), info->GetComponent<Image>()};
    ui.Icon(tabs, "icon:air", {0.5f, 0.5f}, {150, 0}, {54, 54});
    Cerrar(ui, tabs, [m] { m->Bajar(); });

    GameObject* mejoras = p.paginas[0];
    // Narrower than the page and shifted left by 120, which leaves the right side to the build
    // button; that box covers 351 to 581 from the page's centre.
    GameObject* filas = ui.Group(mejoras, "Filas", {0.5f, 0.5f}, {-120, 0}, {kPagina.x - 280, kFila.y});
    auto* hori = filas->AddComponent<LayoutGroup>();
    hori->spacing = 12;
    hori->center = true;
    for (int j = 0; j < MenuGenerador::kFilas; ++j) {
        BotonDesplegable b = HacerFila(ui, filas, j, [j] {
            // The instance is looked up at the press, not while building, so the panel can be
            // built before the generator exists, and a press without one does nothing.
            if (GeneradorAire::Inst) GeneradorAire::Inst->Mejora(j);
        });
        b.Objeto->SetActive(false);
        m->Botones.push_back(b);
    }
    // The build button: a new generator for its price.
    GameObject* anadir = ui.Box(mejoras, "AnadirBoton", {1, 0.5f}, {-130, 0}, {230, 200}, "fondo:1", {1, 1, 1, 1});
    ui.Icon(anadir, "icon:air", {0.5f, 1}, {0, -56}, {80, 80});
    ui.Icon(anadir, "icon:arrowup", {0.5f, 1}, {40, -86}, {40, 40});
    GameObject* precio = ui.Box(anadir, "Comprar", {0.5f, 0}, {0, 40}, {190, 60}, "rounded", kComprar);
    m->BotAnText = ui.Etiqueta(precio, "BotAnText", 28, {0.5f, 0.5f}, {18, 0}, {130, 50});
    ui.Icon(&m->BotAnText->gameObject(), "icon:coin", {0, 0.5f}, {-14, 0}, {34, 34});
    // Only the price box takes the press; the larger picture around it is decoration.
    ui.Boton(precio)->AddListener([] {
        if (GeneradorAire::Inst) GeneradorAire::Inst->AnadirGen();
    });
    m->AnadirBoton = anadir;
    m->Completo = Banner(ui, mejoras);

    for (int k = 0; k < MenuGenerador::kLogros; ++k) m->LogrosObjetos.push_back(HacerLogro(ui, p.paginas[1], k, 2, d));

    m->Estadisticas.push_back(HacerEstadistica(ui, p.paginas[2], "Estadistica0", {0.5f, 1}, {0, -52}, {260, 76}));
    // Replaces the star that HacerEstadistica gives to every figure.
    m->Estadisticas[0].Imagen->sprite = "icon:air";
    GameObject* texto = ui.Box(p.paginas[2], "Info", {0.5f, 0}, {0, 90}, {1100, 150}, "tarjeta", kCaja);
    m->Info = ui.Etiqueta(texto, "Texto", 24, {0.5f, 0.5f}, {}, {1060, 130}, {1, 1, 1, 1}, 0);
}

// ------------------------------------------------------------------ the room menu

void BuildMenuHabitacion(SceneContext& ctx, const Ui& ui) {
    const MenusData& data = ctx.data.menus;
    Panel p = HacerPanel(ui, ctx.windows, "MenuHabitacion");
    auto* m = p.root->AddComponent<MenuHabitacion>();
    m->anim = p.anim;
    m->slide = p.slide;
    m->Pestana = p.paginas;
    // These pictures follow the order of the figures: gold, bed, chair, sofa.
    m->Imagenes = data.estadisticasHabitacion;
    auto* d = Dispatcher(p.root);

    GameObject* tabs = p.cabecera;
    GameObject* mejorasTab = Pestana(ui, tabs, "BotonMejoras", "icon:bed", kPestanas[0], [m] { m->CambioAMejoras(); });
    GameObject* logros = Pestana(ui, tabs, "BotonLogros", "icon:star", kPestanas[1], [m] { m->CambioALogos(); });
    m->LogroDisponible = Disponible(ui, logros);
    GameObject* info = Pestana(ui, tabs, "BotonInfo", "icon:info", kPestanas[2], [m] { m->CambioAInfo(); });
    m->slide.pestanas = {mejorasTab->GetComponent<Image>(), logros->GetComponent<Image>(), info->GetComponent<Image>()};
    Cerrar(ui, tabs, [m] { m->Bajar(); });

    // Upgrades page: the room's figures on top, the furniture of each slot below, and on the right the
    // open or upgrade button.
    GameObject* mejoras = p.paginas[0];
    // The left part of the page, 10 to 870, holds the figures above and the furniture below; the
    // action box on the right starts at 872. Four figures take 4 * 200 + 3 * 12 = 836 of the 860
    // available.
    GameObject* cifras = ui.Group(mejoras, "Estadisticas", {0, 1}, {440, -50}, {860, 76});
    m->hori = cifras->AddComponent<LayoutGroup>();
    m->hori->spacing = 12;
    for (int k = 0; k < MenuHabitacion::kEstadisticas; ++k) {
        Estadistica e = HacerEstadistica(ui, cifras, "Estadistica" + std::to_string(k), {0.5f, 0.5f}, {}, {200, 76});
        // Hidden one by one, so the room can show just the figures it has; AjustarEstats then lays
        // the row out again.
        e.fitter->gameObject().SetActive(false);
        m->Estadisticas.push_back(e);
    }

    // Seven slots take 7 * 112 + 6 * 10 = 844 of the 860, so another slot or a wider one would not
    // fit.
    GameObject* muebles = ui.Group(mejoras, "Muebles", {0, 0}, {440, 130}, {860, 190});
    auto* fila = muebles->AddComponent<LayoutGroup>();
    fila->spacing = 10;
    for (int s = 0; s < MenuHabitacion::kMuebles; ++s) {
        GameObject* o = ui.Box(muebles, "Mueble" + std::to_string(s), {0.5f, 0.5f}, {}, {112, 180}, "tarjeta", kCaja);
        // Each slot has its own dispatcher and animator, so a press flashes that slot alone rather
        // than the whole panel.
        auto* disp = Dispatcher(o);
        ui.Boton(o)->AddListener([disp, s] {
            disp->EjecutarAnimacion();
            disp->EjecutarBotonHabitacion(s);
        });
        m->ImaMueble.push_back(ui.Icon(o, "", {0.5f, 1}, {0, -56}, {96, 96}));
        m->ImaRango.push_back(ui.Icon(o, "circle", {1, 1}, {-18, -18}, {28, 28}));
        m->TextoMueble.push_back(ui.Etiqueta(o, "Oro", 24, {0.5f, 0}, {0, 48}, {104, 32}, kOro));
        ui.Icon(o, "icon:swap", {0.5f, 0}, {0, 18}, {30, 30}, kSuave);
        o->SetActive(false);
        m->BotonesMueble.push_back(disp);
    }

    // Holds the upgrade and the open button in the same place and at the same size. One of them
    // has to be inactive at a time; the upgrade button is the one active at first.
    GameObject* accion = ui.Box(mejoras, "Accion", {1, 0.5f}, {-170, 0}, {300, 300}, "fondo:2", {1, 1, 1, 1});
    // The box is fully transparent and serves as the press area: the Button sits here, so the
    // arrow and the price belong to one large target.
    GameObject* mejorar = ui.Box(accion, "BotonMejorar", {0.5f, 0.5f}, {}, {260, 260}, "", {0, 0, 0, 0});
    ui.Icon(mejorar, "icon:arrowup", {0.5f, 1}, {0, -80}, {120, 120});
    GameObject* pagoMejora = ui.Box(mejorar, "Precio", {0.5f, 0}, {0, 40}, {220, 66}, "rounded", kComprar);
    m->MejoraText = ui.Etiqueta(pagoMejora, "MejoraText", 30, {0.5f, 0.5f}, {18, 0}, {160, 50});
    ui.Icon(&m->MejoraText->gameObject(), "icon:coin", {0, 0.5f}, {-16, 0}, {36, 36});
    m->BotonMejorar = ui.Boton(mejorar);
    m->BotonHabitacion = Dispatcher(mejorar);
    // The listener copies the pointer as it is at this moment, so BotonHabitacion has to be
    // assigned first; with the two lines swapped, it would keep a null.
    m->BotonMejorar->AddListener([b = m->BotonHabitacion] { b->EjecutarSubidaLvlHabitacion(); });

    GameObject* reparar = ui.Box(accion, "BotonReparar", {0.5f, 0.5f}, {}, {260, 260}, "", {0, 0, 0, 0});
    ui.Icon(reparar, data.reparar, {0.5f, 1}, {0, -80}, {120, 120});
    GameObject* pagoReparar = ui.Box(reparar, "Precio", {0.5f, 0}, {0, 40}, {220, 66}, "rounded", kComprar);
    m->ReparacionText = ui.Etiqueta(pagoReparar, "ReparacionText", 30, {0.5f, 0.5f}, {18, 0}, {160, 50});
    ui.Icon(&m->ReparacionText->gameObject(), "icon:coin", {0, 0.5f}, {-16, 0}, {36, 36});
    // BotonnReparar, with the double n, is the Button, and BotonReparar is its dispatcher. The
    // dispatcher again has to be set before the listener copies it.
    m->BotonnReparar = ui.Boton(reparar);
    m->BotonReparar = Dispatcher(reparar);
    m->BotonnReparar->AddListener([b = m->BotonReparar] { b->RestaurarHab(); });
    reparar->SetActive(false);

    // A closed room has no figures or furniture yet: the words say what opening it does.
    m->Cerrada = ui.Etiqueta(mejoras, "Cerrada", 30, {0, 0.5f}, {440, 0}, {800, 220}, kSuave, 0);
    m->Cerrada->gameObject().SetActive(false);
    // Without this entry in the data the six texts stay empty and the panel is still built.
    if (const auto it = ctx.data.panelTexts.find("HabitacionCerrada"); it != ctx.data.panelTexts.end())
        m->TextoCerrada = it->second;

    for (int k = 0; k < MenuHabitacion::kLogros; ++k) m->LogrosObjetos.push_back(HacerLogro(ui, p.paginas[1], k, 2, d));
    // The same two-column grid as in the area menu, but placed higher, as no figures stand above
    // it on this page.
    for (int k = 0; k < MenuHabitacion::kAyudas; ++k)
        m->Ayudas.push_back(HacerAyuda(ui, p.paginas[2], k,
                                       {k % 2 == 0 ? -292.0f : 292.0f, k < 2 ? 190.0f : 70.0f}, {570, 100}));
}

}  // namespace

// Entry point for the scene. The controllers come first, because the panels refer to them by name.
void BuildMenus(SceneContext& ctx) {
    RegistrarControladores(ctx.engine);
    // The builder keeps a pointer to this local list, so neither ui nor a copy of it may outlive
    // this function; that is why no listener captures it.
    std::vector<Text*> etiquetas;
    const Ui ui{{ctx.engine, &etiquetas}};
    BuildMenuArea(ctx, ui);
    BuildMenuGenerador(ctx, ui);
    BuildMenuHabitacion(ctx, ui);
    // Both lookups rely on BuildMenuArea having just created the panel under this name in
    // ctx.windows, so the name has to change in both places together.
    MenuArea* area = ctx.windows->Find("MenuArea")->GetComponent<MenuArea>();
    // Moved only after all three panels are built, since they share the list; the area menu then
    // holds it for the other two as well.
    area->Etiquetas = std::move(etiquetas);
}

}  // namespace nebula
