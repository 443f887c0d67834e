/*
 * Builds the history component, the hidden statistics window and its two HUD buttons, and hands
 * the widgets to Estadisticas. Everything the plot can need is created here once; later redraws
 * just move, resize, show or hide it. The order in which widgets are added to the lists is their
 * meaning, since Estadisticas finds tabs, plots, layers, columns and totals by index. Listeners
 * capture the panel's raw pointer, so the panel must live as long as the buttons that call it.
 */
#include "presentation/EstadisticasScene.h"

#include <string>

#include "core/GameObject.h"
#include "core/UIBuilder.h"
#include "presentation/Estadisticas.h"
#include "presentation/Historial.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr Color kPanel{0.2f, 0.16f, 0.42f, 0.97f};
constexpr Color kTarjeta{0.3f, 0.25f, 0.58f, 1};
constexpr Color kBoton{0.25f, 0.7f, 0.85f, 1};
constexpr Color kOro{1, 0.86f, 0.35f, 1};
constexpr Color kClaro{0.86f, 0.84f, 1, 1};
constexpr Color kEje{0.86f, 0.84f, 1, 0.9f};
// The same tint as the axes with far less opacity, so the grid stays fainter than the columns'
// frame.
constexpr Color kRejilla{0.86f, 0.84f, 1, 0.18f};
// One colour per stacked source; the totals list shows the same beside each gold row.
constexpr Color kCapas[Estadisticas::kCapas] = {{0.95f, 0.55f, 0.2f, 1}, {0.35f, 0.78f, 0.42f, 1}, {0.3f, 0.7f, 0.95f, 1},
                                                {0.85f, 0.45f, 0.85f, 1}, {0.62f, 0.62f, 0.78f, 1}, {1, 0.86f, 0.35f, 1},
                                                {0.95f, 0.4f, 0.45f, 1}};

// Makes a label whose text follows the language. The key serves as object name and first text, and
// registering it in Etiquetas lets the panel replace that text with the translation. Labels whose
// text is computed are made with ui.Label directly and stay out of that list.
Text* Etiqueta(const UIBuilder& ui, Estadisticas* s, GameObject* parent, const std::string& key, int size, Vec2 anchor,
               Vec2 pos, Vec2 box, Color color, int hAlign = 1) {
    Text* t = ui.Label(parent, key, key, size, anchor, pos, box, hAlign);
    t->color = color;
    s->Etiquetas.emplace_back(t, key);
    return t;
}

}  // namespace

void BuildEstadisticas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const UIBuilder ui{e};
    e.CreateObject("Historial")->AddComponent<Historial>();

    // A canvas of its own, so the panel can scale to fit a window of any shape (Estadisticas::Update).
    GameObject* root = ui.Canvas("Estadisticas", 11);
    auto* s = root->AddComponent<Estadisticas>();
    // A borrowed pointer: the scene data must outlive the panel, which reads its texts at every
    // redraw.
    s->textos = &ctx.data.welcome;
    GameObject* v = ui.Box(root, "VentanaEstadisticas", {0.5f, 0.5f}, {}, {1180, 640}, "panel", kPanel);
    s->Ventana = v;
    Etiqueta(ui, s, v, "est_titulo", 44, {0.5f, 1}, {0, -46}, {600, 70}, kOro);
    GameObject* cerrarObj = ui.Box(v, "Cerrar", {1, 1}, {-44, -44}, {56, 56}, "icon:close", {1, 1, 1, 1});
    cerrarObj->tag = "Close";  // what Escape presses
    Button* cerrar = cerrarObj->AddComponent<Button>();
    cerrar->AddListener([s] { s->Bajar(); });

    // The totals: a name and its value per row; gold rows carry their layer's colour.
    static constexpr const char* kFilas[] = {"est_dias",     "est_huespedes",  "est_habitaciones", "est_restaurante",
                                             "est_spa",      "est_maquina",    "est_ausencia",     "est_anuncios",
                                             "est_regalos",  "est_gemas",      "est_mejoras",      "est_viajes",
                                             "est_botin",    "est_logros",     "est_mejor_hora",   "est_mejor_dia",
                                             "est_ausencia_larga"};
    // Which total each row shows (two of them show a pair: the next total follows).
    static constexpr int kTotal[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18};
    GameObject* lista = ui.Box(v, "Totales", {0, 0.5f}, {250, -30}, {460, 540}, "tarjeta", kTarjeta);
    // One slot for each of the totals 0 to 18. Slots 10 and 14 stay null because rows 9 and 12
    // print those values as the second half of a pair. The last total, gold_guests, has no slot
    // and so is not drawn.
    s->Valores.resize(19);
    for (size_t i = 0; i < std::size(kFilas); ++i) {
        // Rows step down 29.5 units for a height of 28; the seventeenth is centred at -494, which
        // still fits the card's height of 540.
        const float y = -22 - 29.5f * static_cast<float>(i);
        GameObject* f = ui.Group(lista, std::string("Fila") + std::to_string(i), {0.5f, 1}, {0, y}, {440, 28});
        // Rows 2 to 8 are the seven gold sources in layer order, so subtracting 2 gives the
        // colour: row 2 takes the first and row 8 the last. Moving a gold row would break this
        // match.
        if (i >= 2 && i <= 8) ui.Box(f, "Color", {0, 0.5f}, {8, 0}, {12, 12}, "rounded", kCapas[i - 2]);
        Etiqueta(ui, s, f, kFilas[i], 17, {0, 0.5f}, {140, 0}, {256, 28}, kClaro, 0);
        Text* val = ui.Label(f, "Valor", "0", 18, {1, 0.5f}, {-76, 0}, {150, 28}, 2);
        val->color = {1, 1, 1, 1};
        s->Valores[static_cast<size_t>(kTotal[i])] = val;
    }

    // The tabs and the plots to choose from.
    static constexpr const char* kPestanas[] = {"est_dia", "est_semana", "est_todo"};
    for (int p = 0; p < Estadisticas::kPestanas; ++p) {
        GameObject* b = ui.Box(v, std::string("Pestana") + std::to_string(p), {0.5f, 1}, {15 + 225.0f * static_cast<float>(p), -110},
                               {210, 48}, "rounded", kBoton);
        Etiqueta(ui, s, b, kPestanas[p], 20, {0.5f, 0.5f}, {}, {200, 44}, {1, 1, 1, 1});
        // The tab number is copied into the listener, while the plot is read when pressed, so
        // changing tab keeps the plot then shown. The plot buttons do the reverse.
        b->AddComponent<Button>()->AddListener([s, p] { s->Mostrar(p, s->grafica); });
        s->BotonesPestana.push_back(b->GetComponent<Image>());
    }
    static constexpr const char* kGraficas[] = {"icon:coin", "icon:star", "icon:bed", "icon:gem"};
    for (int g = 0; g < Estadisticas::kGraficas; ++g) {
        // On the plot title's row, right of it.
        const float x = 532 - 54.0f * static_cast<float>(Estadisticas::kGraficas - 1 - g);
        GameObject* b = ui.Box(v, std::string("Grafica") + std::to_string(g), {0.5f, 1}, {x, -162}, {48, 40}, "rounded",
                               {0.95f, 0.55f, 0.2f, 1});
        ui.Icon(b, kGraficas[g], {0.5f, 0.5f}, {}, {32, 32}, {1, 1, 1, 1});
        b->AddComponent<Button>()->AddListener([s, g] { s->Mostrar(s->pestana, g); });
        s->BotonesGrafica.push_back(b->GetComponent<Image>());
    }
    s->Titulo = ui.Label(v, "TituloGrafica", "", 22, {0.5f, 1}, {115, -162}, {440, 36}, 0);
    s->Titulo->color = kOro;

    // The plot: its box, grid and ticks; origin at the box's bottom-left corner.
    const Vec2 area = s->Area;
    GameObject* marco = ui.Group(v, "Grafica", {0.5f, 0.5f}, {270, -40}, area);
    // An empty group at the corner lets its children use plain plot coordinates, with (0, 0) at
    // the bottom left. The positions Dibujar computes depend on this.
    GameObject* origen = ui.Group(marco, "Origen", {0, 0}, {}, {0, 0});
    constexpr int kMarcasY = 5, kMarcasX = 5;
    for (int i = 0; i < kMarcasY; ++i) {
        // Lines stand at 0, 82.5, 165, 247.5 and 330, the same even steps by which Dibujar labels
        // them. The division needs at least two ticks.
        const float y = area.y * static_cast<float>(i) / (kMarcasY - 1);
        s->Lineas.push_back(ui.Box(origen, "Rejilla" + std::to_string(i), {0, 0}, {area.x / 2, y}, {area.x, 1}, "", kRejilla));
        Text* t = ui.Label(origen, "MarcaY" + std::to_string(i), "0", 15, {0, 0}, {-40, y}, {72, 24}, 2);
        t->color = kClaro;
        s->MarcasY.push_back(t);
    }
    // Creates the full set of 60 columns with seven segments and a mark each. They start hidden
    // with a placeholder size, as their place depends on how many points a plot has.
    for (int c = 0; c < Estadisticas::kColumnasMax; ++c) {
        std::array<Ref<GameObject>, Estadisticas::kCapas> col;
        for (int l = 0; l < Estadisticas::kCapas; ++l) {
            GameObject* seg = ui.Box(origen, "C" + std::to_string(c) + "_" + std::to_string(l), {0, 0}, {}, {1, 1}, "", kCapas[l]);
            // Segments, marks and the selection bar ignore presses, which belong to the touch area
            // over the plot.
            seg->GetComponent<Image>()->raycastTarget = false;
            seg->SetActive(false);
            col[static_cast<size_t>(l)] = seg;
        }
        s->Columnas.push_back(col);
        GameObject* m = ui.Box(origen, "M" + std::to_string(c), {0, 0}, {}, {4, 4}, "", {1, 1, 1, 1});
        m->GetComponent<Image>()->raycastTarget = false;
        m->SetActive(false);
        s->Marcas.push_back(m);
    }
    GameObject* sel = ui.Box(origen, "Seleccion", {0, 0}, {}, {4, area.y}, "", {1, 1, 1, 0.25f});
    sel->GetComponent<Image>()->raycastTarget = false;
    sel->SetActive(false);
    s->Seleccion = sel;
    ui.Box(origen, "EjeX", {0, 0}, {area.x / 2, 0}, {area.x + 4, 3}, "", kEje);
    ui.Box(origen, "EjeY", {0, 0}, {0, area.y / 2}, {3, area.y + 4}, "", kEje);
    for (int i = 0; i < kMarcasX; ++i) {
        // An even spread to start with; once there are points, Dibujar shifts each label to the
        // centre of the column it names.
        Text* t = ui.Label(origen, "MarcaX" + std::to_string(i), "", 14, {0, 0}, {area.x * static_cast<float>(i) / (kMarcasX - 1), -24},
                           {96, 24});
        t->color = kClaro;
        s->MarcasX.push_back(t);
    }
    s->EjeX = ui.Label(origen, "NombreEjeX", "", 16, {0, 0}, {area.x / 2, -50}, {200, 26});
    s->EjeX->color = kClaro;
    // Over it all, the area a tap or drag reads.
    GameObject* toque = ui.Box(marco, "Toque", {0.5f, 0.5f}, {}, area, "", {0, 0, 0, 0});
    toque->AddComponent<ToqueGrafica>()->alTocar = [s](float x) { s->Tocar(x); };
    s->Lectura = ui.Label(v, "Lectura", "", 17, {0.5f, 0}, {245, 24}, {660, 28});
    s->Lectura->color = {1, 1, 1, 1};
    v->SetActive(false);

    // On the HUD: the chart button beside the settings wrench, and the income beside the gold counter.
    GameObject* abrir = ui.Box(ctx.hud, "BotonEstadisticas", {1, 1}, {-150, -140}, {80, 80}, "circle", {0.22f, 0.18f, 0.45f, 0.95f});
    // Each bar is 16 taller than the last and its centre 8 higher, so the heights 18, 34 and 50
    // share a bottom edge at -25.
    for (int i = 0; i < 3; ++i)
        ui.Box(abrir, "Barra" + std::to_string(i), {0.5f, 0.5f}, {-14 + 14.0f * static_cast<float>(i), -16 + 8.0f * static_cast<float>(i)},
               {10, 18 + 16.0f * static_cast<float>(i)}, "", kCapas[i])->GetComponent<Image>()->raycastTarget = false;
    abrir->AddComponent<Button>()->AddListener([s] { s->Abrir(); });
    // In the gap between the gold and the gem counters, clear of the stars' panel below.
    GameObject* ingreso = ui.Box(ctx.hud, "Ingreso", {0, 1}, {385, -52}, {104, 36}, "rounded", {0.22f, 0.18f, 0.45f, 0.8f});
    // The text is a placeholder until the panel's first refresh puts the measured income here.
    // This happens with the window closed too, since the panel component sits on the canvas root
    // and not on the window.
    s->TextoIngreso = ui.Label(ingreso, "Texto", "+0/min", 18, {0.5f, 0.5f}, {}, {100, 32});
    s->TextoIngreso->color = kOro;
    ingreso->AddComponent<Button>()->AddListener([s] { s->Abrir(); });
}

}  // namespace nebula
