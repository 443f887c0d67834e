/*
 * Builds the guide's panels and pointers and hands them to a Tutorial component, which later shows
 * and hides them through those references. BuildTutorial copies the texts and step tables from the
 * scene data, then runs one helper per part. The helpers share a Partes bundle and either create
 * objects that start hidden or collect ones already in the scene. Pointer targets and lockable
 * buttons are found by path, so the HUD, the windows and the hotel must exist first. Labels whose
 * font follows the language gather in one list, passed to the translation component last.
 */
#include "presentation/TutorialScene.h"

#include <functional>
#include <string>

#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UIBuilder.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Language.h"
#include "platform/Log.h"
#include "presentation/Ajustes.h"
#include "presentation/Controles.h"
#include "presentation/Interfaz.h"
#include "presentation/PunteroTutorial.h"
#include "presentation/Tutorial.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr int kOrdenTutorial = 40;  // above the windows and the expeditions
constexpr const char* kTransicion = "TransicionTutorial";
// Used both for the fade's length and for the animator's closing event, so the two end together.
constexpr float kDuracionTransicion = 2.2f;

constexpr Color kPanel{0.2f, 0.16f, 0.42f, 0.97f};
constexpr Color kLeccion{0.27f, 0.22f, 0.55f, 1};
constexpr Color kBoton{0.95f, 0.55f, 0.2f, 1};
constexpr Color kOro{1, 0.86f, 0.35f, 1};
constexpr Color kClaro{0.93f, 0.92f, 1, 1};
constexpr Color kMarcoRetrato{0.12f, 0.09f, 0.3f, 1};

// The main dialogue stands at the top of the screen, clear of the menus that rise from below.
constexpr Vec2 kDialogo{1240, 196};  // as wide as the counters it covers
constexpr float kDialogoY = -116;
constexpr Vec2 kLeccionTam{1060, 196};  // leaves the continue button clear
// Works out to -(1240 - 1060) / 2 = -90. The lesson then runs from -620 to 440 about the screen's
// centre, while the continue button begins at 620 - 92 - 75 = 453, so it stays uncovered.
constexpr float kLeccionX = -(kDialogo.x - kLeccionTam.x) / 2;  // flush with the main dialogue's left edge

void RegistrarTransicion(Engine& e) {
    // The controller is registered by name, so a second build finds the first one and leaves it
    // alone.
    if (e.FindAnimatorController(kTransicion)) return;
    AnimatorControllerDef d;
    d.name = kTransicion;
    d.states.push_back({"Transicion", kDuracionTransicion, false,
                        {{0.1f, "Empezar", false, {}}, {kDuracionTransicion, "Destruir", false, {}}}});
    d.defaultState = "Transicion";
    e.RegisterAnimatorController(d);
}

// The way each arrow glyph points, as a screen direction.
Vec2 Direccion(const std::string& f) {
    // The y axis points up. Any word not listed here, a misspelt one included, counts as down;
    // Glifo has the same fallback, so the picture and the direction agree as long as both lists
    // change together.
    if (f == "arriba") return {0, 1};
    if (f == "izquierda") return {-1, 0};
    if (f == "derecha") return {1, 0};
    return {0, -1};
}
const char* Glifo(const std::string& f) {
    if (f == "arriba") return "▲";
    if (f == "izquierda") return "◀";
    if (f == "derecha") return "▶";
    return "▼";
}

// An object at a path whose first step is a root object (a canvas, the hotel): "HUD/Zona/IrHotel".
GameObject* PorRuta(Engine& e, const std::string& ruta) {
    // "HUD/Zona/IrHotel" splits into the root "HUD" and the rest "Zona/IrHotel". Without a slash
    // the whole string is the root's name, and the next check returns before barra + 1 is used. A
    // missing root gives null.
    const size_t barra = ruta.find('/');
    GameObject* raiz = e.Find(ruta.substr(0, barra));
    if (!raiz || barra == std::string::npos) return raiz;
    return raiz->Find(ruta.substr(barra + 1));
}

// Mostly references to locals of BuildTutorial, valid only until it returns. Button listeners
// outlive it, so they must copy the Tutorial pointer and not capture this bundle.
struct Partes {
    SceneContext& ctx;
    const UIBuilder& ui;
    Tutorial* t;
    GameObject* canvas;
    std::vector<Text*>& marcadas;  // labels whose font follows the language
};

// The label starts empty and is also added to marcadas; one made directly with ui.Label would miss
// the font change when the language does.
Text* Marcada(Partes& p, GameObject* parent, const std::string& name, int size, Vec2 anchor, Vec2 pos, Vec2 box,
              int hAlign = 1) {
    Text* t = p.ui.Label(parent, name, "", size, anchor, pos, box, hAlign);
    t->color = kClaro;
    t->material = 0;
    p.marcadas.push_back(t);
    return t;
}

// The names are drawn with their own fixed fonts and stay out of marcadas, so each language can be
// read whichever one is active.
void PanelIdioma(Partes& p) {
    GameObject* root = p.ui.Stretched(p.canvas, "TutorialIdioma");
    auto* fondo = root->AddComponent<Image>();
    fondo->sprite = "gradient";
    fondo->color = {0.1f, 0.07f, 0.26f, 0.96f};
    GameObject* panel = p.ui.Box(root, "Panel", {0.5f, 0.5f}, {0, 0}, {860, 430}, "panel", kPanel);
    p.ui.Label(panel, "Titulo", "Nebula Inn", 64, {0.5f, 1}, {0, -64}, {800, 90})->color = kOro;
    p.ui.Icon(panel, "guia:1", {0.5f, 1}, {0, -160}, {110, 110});
    const struct {
        const char* name;
        int font;
    } idiomas[] = {{"Español", 0}, {"English", 0}, {"日本語", 1}, {"한국어", 2}, {"Русский", 0}, {"Deutsch", 0}};
    // The index is the language number given to Idiom, so the table's rows must follow that
    // numbering and cover kLanguageCount. Three go to a row: l = 4 gives column 1, x = 0, and the
    // lower row, y = 62.
    for (int l = 0; l < kLanguageCount; ++l) {
        const float x = -260.0f + 260.0f * static_cast<float>(l % 3);
        const float y = l < 3 ? 142.0f : 62.0f;
        GameObject* b = p.ui.Box(panel, idiomas[l].name, {0.5f, 0}, {x, y}, {236, 66}, "rounded", kBoton);
        Tutorial* t = p.t;
        b->AddComponent<Button>()->AddListener([t, l] { t->Idiom(l); });
        Text* n = p.ui.Label(b, "Nombre", idiomas[l].name, 30, {0.5f, 0.5f}, {}, {226, 60}, 1, idiomas[l].font);
        n->material = -1;
    }
    root->SetActive(false);
    p.t->TutorialIdioma = root;
}

void Transicion(Partes& p) {
    RegistrarTransicion(p.ctx.engine);
    GameObject* o = p.ui.Stretched(p.canvas, "TransFondo");
    auto* img = o->AddComponent<Image>();
    img->sprite = "gradient";
    img->color = {0.1f, 0.07f, 0.26f, 1};
    img->raycastTarget = true;  // nothing under it takes taps while it plays
    o->AddComponent<FundidoTutorial>()->imagen = img;
    o->GetComponent<FundidoTutorial>()->duracion = kDuracionTransicion;
    o->AddComponent<AnimTrans>();
    o->AddComponent<Animator>()->controller = kTransicion;
    o->SetActive(false);
    p.t->TransFondo = o;
}

// Measured from the panel's left edge, the portrait frame takes 16 to 192, the text 216 to 1056
// and the button 1073 to 1223. Widening one means moving the others, and the lesson panels too,
// which are sized to cover the first two.
void DialogoPrincipal(Partes& p) {
    GameObject* d = p.ui.Box(p.canvas, "DialogoPrincipal", {0.5f, 1}, {0, kDialogoY}, kDialogo, "panel", kPanel);
    GameObject* marco = p.ui.Box(d, "Marco", {0, 0.5f}, {104, 0}, {176, 176}, "circle", kMarcoRetrato);
    marco->GetComponent<Image>()->raycastTarget = false;
    Image* alien = p.ui.Box(d, "ImagenAlien", {0, 0.5f}, {104, 0}, {168, 168}, "guia:1", {1, 1, 1, 1})->GetComponent<Image>();
    alien->raycastTarget = false;
    p.ui.Label(d, "Nombre", "Lumo", 22, {0, 0}, {104, 10}, {150, 26})->color = kOro;
    p.t->ImagenAlien = alien;
    p.t->TextoPrincipal = Marcada(p, d, "TextoPrincipal", 27, {0, 0.5f}, {216 + 420, 0}, {840, 176}, 0);
    GameObject* b = p.ui.Box(d, "BotonPrincipal", {1, 0.5f}, {-92, 0}, {150, 96}, "rounded", kBoton);
    auto* boton = b->AddComponent<Button>();
    Tutorial* t = p.t;
    boton->AddListener([t] { t->FuncionBotonPrincipal(); });
    Text* flecha = p.ui.Label(b, "Flecha", "▶", 46, {0.5f, 0.5f}, {4, 0}, {140, 90}, 1, 1);
    flecha->material = -1;
    p.t->BotonPrincipal = boton;
    p.t->ImagenBoton = b->GetComponent<Image>();
    d->SetActive(false);
    p.t->DialogoPrincipal = d;
}

// A lesson dialogue: its picture and its text, over the main dialogue's portrait and text.
GameObject* Leccion(Partes& p, const std::string& name, const std::string& icono, Ref<Text>& texto, float lado = 104) {
    // The panel is 1060 wide from the same left edge as the main dialogue, so it hides that
    // dialogue's text, which ends at 1056. The label comes back through texto.
    GameObject* d = p.ui.Box(p.canvas, name, {0.5f, 1}, {kLeccionX, kDialogoY}, kLeccionTam, "panel", kLeccion);
    p.ui.Box(d, "Marco", {0, 0.5f}, {104, 0}, {150, 150}, "circle", kMarcoRetrato)->GetComponent<Image>()->raycastTarget =
        false;
    p.ui.Icon(d, icono, {0, 0.5f}, {104, 0}, {lado, lado});
    texto = Marcada(p, d, "Texto", 27, {0, 0.5f}, {196 + 420, 0}, {840, 176}, 0);
    d->SetActive(false);
    return d;
}

void Lecciones(Partes& p) {
    Tutorial* t = p.t;
    t->DialogoAlmacen = Leccion(p, "DialogoAlmacen", "icon:box", t->TextoAlmacen);
    t->DialogoHabitacion = Leccion(p, "DialogoHabitacion", "icon:bed", t->TextoHabitacion);
    t->DialogoSemillas = Leccion(p, "DialogoSemillas", "guia:4", t->TextoSemillas, 142);  // the guide's own face
    // Found by child name, so this depends on UIBuilder::Icon calling its object "Icono".
    t->ImagenSemillas = t->DialogoSemillas->Find("Icono")->GetComponent<Image>();
    t->DialogoInvernadero = Leccion(p, "DialogoInvernadero", "icon:plant", t->TextoInvernadero);
    t->DialogoMaqMad = Leccion(p, "DialogoMaqMad", "icon:wood", t->TextoMaqMad);
    // Tutorial has no field for this label, so the reference is dropped here; the label itself
    // stays in the dialogue and in marcadas.
    Ref<Text> planetas;
    t->DialogoPlanetas = Leccion(p, "DialogoPlanetas", "icon:ship", planetas);
}

GameObject* PunteroUI(Partes& p, GameObject* padre, int k, const TutorialPointer& d) {
    GameObject* o = p.ui.Stretched(padre, "Objeto" + std::to_string(k));
    auto* pt = o->AddComponent<PunteroTutorial>();
    pt->objetivo = PorRuta(p.ctx.engine, d.objetivo);
    // A missing target is only logged. The pointer is still made, because its place in Objetos is
    // its number and a gap would shift the later ones.
    if (!pt->objetivo) Log::Warn("tutorial pointer " + std::to_string(k) + ": nothing at " + d.objetivo);
    GameObject* halo = p.ui.Box(o, "Halo", {0, 0}, {}, {100, 100}, "rounded", {1, 0.9f, 0.45f, 0.22f});
    halo->GetComponent<Image>()->raycastTarget = false;
    pt->halo = halo->GetComponent<RectTransform>();
    // With "ninguna" only the halo is built, and flecha and direccion keep their defaults.
    if (d.flecha != "ninguna") {
        Text* f = p.ui.Label(o, "Flecha", Glifo(d.flecha), 64, {0, 0}, {}, {90, 90}, 1, 1);
        f->color = kOro;
        f->material = 1;
        pt->flecha = f->gameObject().GetComponent<RectTransform>();
        pt->direccion = Direccion(d.flecha);
    }
    pt->dura = d.dura;
    pt->primerHijo = d.primerHijo;
    return o;
}

GameObject* PunteroMundo(Partes& p, int k, const TutorialPointer& d) {
    Engine& e = p.ctx.engine;
    GameObject* edificio = p.ctx.world->Find(d.objetivo);
    if (!edificio) {
        Log::Warn("tutorial pointer " + std::to_string(k) + ": the hotel has no " + d.objetivo);
        // Falls back to the hotel's root so that pointer k still exists under its number.
        edificio = p.ctx.world;
    }
    GameObject* o = e.Instantiate(RequirePrefab(e, "tutorial.flecha"), edificio);
    o->name = "Objeto" + std::to_string(k);
    // Relative to the building, so the arrow moves with it.
    o->localPosition = {0, d.altura, 0};
    o->AddComponent<PunteroTutorial>()->mundo = true;
    o->GetComponent<PunteroTutorial>()->dura = d.dura;
    return o;
}

// Each data entry adds exactly one object, in order, so the number used by the step table is the
// index in Objetos. World arrows hang from their buildings, not from this layer.
void Punteros(Partes& p) {
    GameObject* capa = p.ui.Stretched(p.canvas, "Punteros");
    const auto& objetos = p.ctx.data.tutorial.objetos;
    for (size_t k = 0; k < objetos.size(); ++k) {
        const int n = static_cast<int>(k);
        GameObject* o = objetos[k].mundo ? PunteroMundo(p, n, objetos[k]) : PunteroUI(p, capa, n, objetos[k]);
        o->SetActive(false);
        p.t->Objetos.push_back(o);
    }
    // The pointers stand under the dialogues, which must stay readable.
    capa->SetSiblingIndex(0);
}

void Botones(Partes& p) {
    for (const std::string& ruta : p.ctx.data.tutorial.botones) {
        GameObject* o = PorRuta(p.ctx.engine, ruta);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b) Log::Warn("tutorial button " + std::to_string(p.t->Botones.size()) + ": no button at " + ruta);
        // An empty reference is stored when the button is missing, to keep the numbering: if the
        // path at index 2 fails, the warning says 2 and slot 2 stays empty.
        p.t->Botones.emplace_back(b);
    }
}

// The hotel's tap areas: every 3-D collider on one of the camera's tap layers.
void Coliders(Partes& p) {
    // The layers come from the table Controles uses for taps, so a layer added there is picked up
    // here too.
    std::vector<int> capas;
    for (const auto& fila : Controles::TablaToques()) capas.push_back(p.ctx.engine.LayerId(fila.capa));
    std::function<void(GameObject*)> recorrer = [&](GameObject* o) {
        if (std::find(capas.begin(), capas.end(), o->layer) != capas.end())
            for (auto& c : o->components())
                if (auto* col = dynamic_cast<Collider*>(c.get()); col && !col->Is2D()) p.t->Coliders.emplace_back(col);
        // Children are visited even when their parent is on another layer. The list is taken once,
        // so colliders added to the hotel later are not in it.
        for (GameObject* ch : o->children()) recorrer(ch);
    };
    recorrer(p.ctx.world);
}

}  // namespace

void BuildTutorial(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const TutorialData& data = ctx.data.tutorial;
    // Portraits are registered by position, so reaction 1 becomes "guia:1". This comes before the
    // helpers because the dialogues ask for "guia:1" and "guia:4" by name, which needs at least
    // five reactions in the data.
    for (size_t k = 0; k < data.reacciones.size(); ++k) e.RegisterSprite("guia:" + std::to_string(k), data.reacciones[k]);

    const UIBuilder ui{e};
    GameObject* canvas = ui.Canvas("Tutorial", kOrdenTutorial);
    auto* t = e.CreateObject("Tutorial")->AddComponent<Tutorial>();
    for (size_t k = 0; k < data.reacciones.size(); ++k) t->Reacciones.push_back("guia:" + std::to_string(k));
    t->DialogosTexto = PerLanguageTable(data.textos);
    t->PasosContinuar = data.continuar;
    t->PasosEventos = data.eventos;
    // When the window or its component is absent, the reference simply stays empty; the same goes
    // for Inter below.
    if (GameObject* a = ctx.windows->Find("Ajustes")) t->ajus = a->GetComponent<Ajustes>();
    if (GameObject* i = ctx.hud->Find("Interfaz")) t->Inter = i->GetComponent<Interfaz>();

    GestorTraducciones* traducciones = e.FindComponent<GestorTraducciones>();
    std::vector<Text*> marcadas;
    Partes p{ctx, ui, t, canvas, marcadas};
    // Creation order is also stacking order on the canvas: the lessons must come after the main
    // dialogue they cover, and the language panel is last, above everything else here.
    Punteros(p);
    Transicion(p);
    DialogoPrincipal(p);
    Lecciones(p);
    PanelIdioma(p);
    Botones(p);
    Coliders(p);
    // Appended after the helpers have filled the list, keeping the labels already registered
    // there. It adds seven: the main text and the six lessons.
    if (traducciones)
        traducciones->TextoBlancoTutorial.insert(traducciones->TextoBlancoTutorial.end(), marcadas.begin(), marcadas.end());
}

}  // namespace nebula
