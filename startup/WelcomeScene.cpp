/*
 * Builds the objects of the welcome-back screen, the settings window, the pause menu, the music
 * players and the reminder component, and wires them to the components that run them. The builders
 * only create and connect: each stores its widgets in the component's fields and gives buttons a
 * listener that calls one of its methods. BuildStartupServices serves the loading scene,
 * BuildWelcome the game scene. Panels and windows are made hidden, and their components decide
 * later what to show. Labels that follow the language are collected in the Etiquetas list of the
 * component that owns them.
 */
#include "startup/WelcomeScene.h"

#include <iterator>
#include <string>

#include "core/GameObject.h"
#include "core/UIBuilder.h"
#include "inventory/Language.h"
#include "presentation/Ajustes.h"
#include "presentation/MenuPausa.h"
#include "presentation/Musica.h"
#include "presentation/Reproductor.h"
#include "scenedata/GameData.h"
#include "startup/MenuInicial.h"
#include "startup/MobileNotification.h"

namespace nebula {
namespace {

constexpr Color kPanel{0.2f, 0.16f, 0.42f, 0.97f};
constexpr Color kTarjeta{0.3f, 0.25f, 0.58f, 1};
constexpr Color kBoton{0.95f, 0.55f, 0.2f, 1};
constexpr Color kBotonFrio{0.25f, 0.7f, 0.85f, 1};
constexpr Color kOro{1, 0.86f, 0.35f, 1};
constexpr Color kClaro{0.86f, 0.84f, 1, 1};

// Takes just the name and the length from the song data; the second value is the same -1 for every
// clip.
AudioClip Clip(const SongData& s) { return AudioClip{s.name, -1, s.seconds}; }

// A label whose text is the welcome text `key` in the current language.
Text* Etiqueta(const UIBuilder& ui, std::vector<std::pair<Ref<Text>, std::string>>& list, GameObject* parent,
               const std::string& key, int size, Vec2 anchor, Vec2 pos, Vec2 box, Color color = {1, 1, 1, 1}) {
    // The key serves as the object's name and also as its first text, so the raw key stays on
    // screen until the owning component replaces it, as MenuInicial does through ActualizarTextos
    // in Start.
    Text* t = ui.Label(parent, key, key, size, anchor, pos, box);
    t->color = color;
    // A label missing from this list would never change with the language. The list holds pairs
    // rather than a map, so one key can serve several labels, as "dia" does for the seven cards.
    list.emplace_back(t, key);
    return t;
}

// Makes the box and the Button on one object, without a caption or an action: the caller adds
// both. The box brings its own Image, which Vuelta fetches from the advert button.
Button* Boton(const UIBuilder& ui, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
              Color color) {
    return ui.Box(parent, name, anchor, pos, size, "rounded", color)->AddComponent<Button>();
}

// Builds the calendar panel. It appends to Menus, Brillos and Ticks, and MenuInicial finds
// everything in them by position, so the order of creation matters here.
void Diario(const UIBuilder& ui, MenuInicial* mi, GameObject* root, const WelcomeData& w) {
    GameObject* panel = ui.Box(root, "Diario", {0.5f, 0.5f}, {0, 10}, {1120, 520}, "panel", kPanel);
    mi->Menus.push_back(panel);
    mi->FondoDiario = panel->GetComponent<Image>();
    // Start picks the panel's picture from this list by language index. Every entry is the picture
    // the panel already has, so the choice changes nothing visible until entries differ.
    mi->IdiomaSpr.assign(kLanguageCount, "panel");
    Etiqueta(ui, mi->Etiquetas, panel, "diario_titulo", 48, {0.5f, 1}, {0, -56}, {900, 70}, kOro);
    GameObject* fila = ui.Group(panel, "Dias", {0.5f, 0.5f}, {0, 10}, {1080, 250});
    for (int d = 0; d < MenuInicial::kDias; ++d) {
        // Centres seven cards 150 apart: day 0 lies at -450, day 3 at 0 and day 6 at 450. Another
        // kDias would need another starting offset.
        const float x = -3 * 150.0f + static_cast<float>(d) * 150;
        GameObject* dia = ui.Group(fila, "Dia" + std::to_string(d), {0.5f, 0.5f}, {x, 0}, {140, 240});
        // The highlight sits behind the card, so it is drawn first.
        mi->Brillos.push_back(ui.Box(dia, "Brillo", {0.5f, 0.5f}, {}, {148, 248}, "rounded", {1, 0.85f, 0.3f, 1}));
        GameObject* tarjeta = ui.Box(dia, "Tarjeta", {0.5f, 0.5f}, {}, {134, 234}, "tarjeta", kTarjeta);
        Etiqueta(ui, mi->Etiquetas, tarjeta, "dia", 22, {0.5f, 1}, {0, -24}, {130, 30}, kClaro);
        ui.Label(tarjeta, "Numero", std::to_string(d + 1), 40, {0.5f, 1}, {0, -62}, {130, 46})->color = {1, 1, 1, 1};
        // Needs an entry in w.gifts for each day. Regalos is filled from the same list, so card d
        // shows the gift that Reclamar hands out when d gifts have been claimed before.
        const DailyGift& g = w.gifts[static_cast<size_t>(d)];
        if (g.Gemas > 0) {
            ui.Icon(tarjeta, "icon:gem", {0.5f, 0.5f}, {0, -20}, {64, 64});
            ui.Label(tarjeta, "Cantidad", std::to_string(g.Gemas), 30, {0.5f, 0}, {0, 34}, {130, 40})->color = kOro;
        } else {
            // Centres the row of 56-wide icon cells: two pieces give a width of 112 and icons at
            // -28 and 28, while a single piece sits at 0.
            const float ancho = 56.0f * static_cast<float>(g.Muebles.size());
            for (size_t k = 0; k < g.Muebles.size(); ++k)
                ui.Icon(tarjeta, "icon:bed", {0.5f, 0.5f}, {-ancho / 2 + 28 + 56.0f * static_cast<float>(k), -20}, {52, 52});
            ui.Label(tarjeta, "Cantidad", "x" + std::to_string(g.Muebles.size()), 30, {0.5f, 0}, {0, 34}, {130, 40})->color =
                kOro;
        }
        // Covers the whole card in translucent green and is made last, so that it is drawn over
        // the day's number and gift.
        GameObject* tick = ui.Box(tarjeta, "Tick", {0.5f, 0.5f}, {}, {134, 234}, "rounded", {0.1f, 0.5f, 0.25f, 0.75f});
        ui.Icon(tick, "icon:star", {0.5f, 0.5f}, {}, {80, 80}, {1, 1, 1, 1});
        tick->SetActive(false);
        // One tick and one highlight are added per day, so both lists share the day index. With
        // three gifts claimed, Calendario shows ticks 0 to 2 and highlight 3, which is the card
        // numbered 4.
        mi->Ticks.push_back(tick);
        mi->Brillos.back()->SetActive(false);
    }
    // The panel's one button. There is no close button as in Vuelta, so the player leaves the
    // calendar by claiming.
    Button* reclamar = Boton(ui, panel, "Reclamar", {0.5f, 0}, {0, 70}, {320, 90}, kBoton);
    Etiqueta(ui, mi->Etiquetas, &reclamar->gameObject(), "reclamar", 38, {0.5f, 0.5f}, {}, {300, 80});
    reclamar->AddListener([mi] { mi->Reclamar(); });
    panel->SetActive(false);
}

// Builds the panel of the gold earned away. Its figures stay at their placeholders until
// MenuInicial::Preparar fills them at the end of a frame.
void Vuelta(const UIBuilder& ui, MenuInicial* mi, GameObject* root) {
    GameObject* panel = ui.Box(root, "Vuelta", {0.5f, 0.5f}, {}, {780, 520}, "panel", kPanel);
    mi->Menus.push_back(panel);
    Etiqueta(ui, mi->Etiquetas, panel, "vuelta_titulo", 48, {0.5f, 1}, {0, -56}, {740, 70}, kOro);
    Etiqueta(ui, mi->Etiquetas, panel, "vuelta_tiempo", 26, {0.5f, 1}, {0, -120}, {700, 36}, kClaro);
    ui.Icon(panel, "icon:clock", {0.5f, 1}, {-130, -178}, {56, 56}, {1, 1, 1, 1});
    // The two time labels share an edge at x = 100 (10 + 90 and 150 - 50), so they read as one
    // time: 11,225 seconds become "3:07" and ":05". They hold figures, not translated texts, and
    // so stay out of Etiquetas.
    mi->TiempoPasado = ui.Label(panel, "TiempoPasado", "0:00", 56, {0.5f, 1}, {10, -178}, {180, 70}, 2);
    mi->TiempoSeg = ui.Label(panel, "TiempoSeg", ":00", 34, {0.5f, 1}, {150, -186}, {100, 50}, 0);
    mi->TiempoSeg->color = kClaro;
    Etiqueta(ui, mi->Etiquetas, panel, "vuelta_ganado", 26, {0.5f, 1}, {0, -244}, {700, 36}, kClaro);
    ui.Icon(panel, "icon:coin", {0.5f, 1}, {-150, -306}, {64, 64}, {1, 1, 1, 1});
    // For instance, 1.5 gold per second over 7,200 seconds gives 0.7 × 2 × 1.5 × 7,200 = 15,120,
    // which TextoOro writes as "15120".
    mi->RecompensaNormal = ui.Label(panel, "RecompensaNormal", "0", 60, {0.5f, 1}, {40, -306}, {320, 76});
    mi->RecompensaNormal->color = kOro;

    Button* recoger = Boton(ui, panel, "Recoger", {0.5f, 0}, {-175, 70}, {300, 90}, kBoton);
    Etiqueta(ui, mi->Etiquetas, &recoger->gameObject(), "recoger", 36, {0.5f, 0.5f}, {}, {280, 80});
    // ReclamarDinero pays the gold and then calls Comenzar itself, so the screen closes without a
    // second listener.
    recoger->AddListener([mi] { mi->ReclamarDinero(); });

    Button* anuncio = Boton(ui, panel, "Anuncio", {0.5f, 0}, {175, 70}, {300, 90}, kBotonFrio);
    // AnuncioCargado undoes this state: it enables the button, hides the Carga clock and sets the
    // picture named in SpiteAD, here the same "rounded" the button starts with.
    anuncio->interactable = false;  // until an advert is ready
    mi->Boton = anuncio;
    mi->ImBot = anuncio->gameObject().GetComponent<Image>();
    mi->SpiteAD = "rounded";
    Etiqueta(ui, mi->Etiquetas, &anuncio->gameObject(), "anuncio", 28, {0.5f, 0.5f}, {16, 0}, {240, 80});
    mi->Carga = ui.Box(&anuncio->gameObject(), "Carga", {0, 0.5f}, {34, 0}, {40, 40}, "icon:clock", {1, 1, 1, 0.8f});
    anuncio->AddListener([mi] { mi->PedirAnuncio(); });

    Button* salir = ui.Box(panel, "Cerrar", {1, 1}, {-44, -44}, {56, 56}, "icon:close", {1, 1, 1, 1})->AddComponent<Button>();
    salir->gameObject().tag = "Close";
    // Goes straight to Comenzar and so skips the payment that ReclamarDinero makes first.
    salir->AddListener([mi] { mi->Comenzar(); });
    panel->SetActive(false);
}

// Builds the settings window and the HUD button that opens it. Ajustes sits on the root, which
// stays active, while the window below it is the part that is hidden.
void Ventana(const UIBuilder& ui, SceneContext& ctx, const WelcomeData& w) {
    Engine& e = ctx.engine;
    GameObject* root = ui.Stretched(ctx.windows, "Ajustes");
    auto* a = root->AddComponent<Ajustes>();
    a->textos = &w;
    // Two columns: the switches, the language and the saved game on the left; the desktop keys on
    // the right.
    GameObject* v = ui.Box(root, "VentanaAjustes", {0.5f, 0.5f}, {}, {1140, 600}, "panel", kPanel);
    a->VentanaAjustes = v;
    // Centres of the two columns in a window that reaches from -570 to 570. The 620-wide switch
    // rows span -530 to 90 and the 400-wide key card spans 150 to 550, so wider rows on either
    // side would soon collide.
    constexpr float kIzq = -220, kDer = 350;
    Etiqueta(ui, a->Etiquetas, v, "ajustes_titulo", 46, {0.5f, 1}, {0, -50}, {600, 64}, kOro);
    Button* cerrar = ui.Box(v, "Cerrar", {1, 1}, {-44, -44}, {56, 56}, "icon:close", {1, 1, 1, 1})->AddComponent<Button>();
    cerrar->gameObject().tag = "Close";
    cerrar->AddListener([a] { a->Bajar(); });

    // One row per switch: its name, then a box that names what a tick does ("Mute"), so a ticked box
    // reads as the state it puts the game in.
    auto fila = [&](const char* name, const char* tog, const char* key, float y, const char* marca) {
        // The name hangs from the row's left edge, the box and its caption from the right edge. A
        // null marca leaves the caption out, as for the full-width meaning of "pantalla", whose
        // name already says what a tick does.
        GameObject* f = ui.Group(v, name, {0.5f, 1}, {kIzq, y}, {620, 56});
        Etiqueta(ui, a->Etiquetas, f, key, 30, {0, 0.5f}, {180, 0}, {360, 50}, kClaro)->hAlign = 0;
        Toggle* t = ui.Box(f, tog, {1, 0.5f}, {-150, 0}, {48, 48}, "rounded", {1, 1, 1, 1})->AddComponent<Toggle>();
        if (marca) Etiqueta(ui, a->Etiquetas, f, marca, 26, {1, 0.5f}, {-50, 0}, {120, 50}, kClaro)->hAlign = 0;
        return t;
    };
    a->TogEfectos = fila("FilaEfectos", "TogEfectos", "efectos", -130, "silenciar");
    a->TogMusica = fila("FilaMusica", "TogMusica", "musica", -200, "silenciar");
    a->TogPantalla = fila("FilaPantalla", "TogPantalla", "pantalla", -270, nullptr);

    Etiqueta(ui, a->Etiquetas, v, "idioma", 30, {0.5f, 1}, {kIzq, -334}, {600, 44}, kClaro);
    GameObject* idiomas = ui.Group(v, "Idiomas", {0.5f, 1}, {kIzq, -390}, {660, 60});
    const struct {
        const char* name;
        int font;
    } nombres[] = {{"Español", 0}, {"English", 0}, {"日本語", 1}, {"한국어", 2}, {"Русский", 0}, {"Deutsch", 0}};
    // The position in nombres is the language index given to CambioIdioma, so the array must keep
    // the order of the languages and hold kLanguageCount names. The names are plain labels, so
    // each stays in its own script whatever language is chosen.
    for (int l = 0; l < kLanguageCount; ++l) {
        const float x = -2.5f * 108 + static_cast<float>(l) * 108;
        GameObject* flag = ui.Box(idiomas, nombres[l].name, {0.5f, 0.5f}, {x, 0}, {100, 54}, "marco", {0.95f, 0.55f, 0.2f, 1});
        a->ImIdiomas.push_back(flag->GetComponent<Image>());
        ui.Label(flag, "Nombre", nombres[l].name, 20, {0.5f, 0.5f}, {}, {96, 50}, 1, nombres[l].font);
        // Captures l by value because the listener runs long after the loop variable is gone.
        flag->AddComponent<Button>()->AddListener([a, l] { a->CambioIdioma(l); });
    }
    // Both lists run parallel to ImIdiomas, one entry per language. The boxes above start with the
    // "marco" picture that IdiomasDes holds.
    a->IdiomasSel.assign(kLanguageCount, "rounded");
    a->IdiomasDes.assign(kLanguageCount, "marco");

    // The saved game out and in, and its history as CSV beside them.
    Button* exportar = Boton(ui, v, "Exportar", {0.5f, 0}, {kIzq - 200, 96}, {196, 70}, kBotonFrio);
    Etiqueta(ui, a->Etiquetas, &exportar->gameObject(), "exportar", 20, {0.5f, 0.5f}, {}, {188, 64});
    a->BotExportar = exportar;
    Button* estadisticas = Boton(ui, v, "ExportarEstadisticas", {0.5f, 0}, {kIzq, 96}, {196, 70}, kBotonFrio);
    Etiqueta(ui, a->Etiquetas, &estadisticas->gameObject(), "est_exportar", 20, {0.5f, 0.5f}, {}, {188, 64});
    a->BotEstadisticas = estadisticas;
    Button* importar = Boton(ui, v, "Importar", {0.5f, 0}, {kIzq + 200, 96}, {196, 70}, kBotonFrio);
    Etiqueta(ui, a->Etiquetas, &importar->gameObject(), "importar", 20, {0.5f, 0.5f}, {}, {188, 64});
    a->BotImportar = importar;
    // Under the keys: whether this session's recording is kept (the desktop program records it).
    GameObject* grabar = ui.Group(v, "FilaGrabar", {0.5f, 0}, {kDer, 80}, {400, 56});
    Etiqueta(ui, a->Etiquetas, grabar, "grabar", 22, {0, 0.5f}, {160, 0}, {300, 50}, kClaro)->hAlign = 0;
    a->TogGrabar = ui.Box(grabar, "TogGrabar", {1, 0.5f}, {-40, 0}, {48, 48}, "rounded", {1, 1, 1, 1})->AddComponent<Toggle>();
    // Starts empty and stays out of Etiquetas, since its text is not tied to one key.
    a->Mensaje = ui.Label(v, "Mensaje", "", 18, {0.5f, 0}, {0, 36}, {1080, 40});
    a->Mensaje->color = kClaro;

    // The keys of the desktop program: the key in gold, what it does in the chosen language.
    GameObject* teclas = ui.Box(v, "Teclas", {0.5f, 1}, {kDer, -300}, {400, 380}, "tarjeta", kTarjeta);
    Etiqueta(ui, a->Etiquetas, teclas, "teclado", 30, {0.5f, 1}, {0, -36}, {380, 44}, kOro);
    const struct {
        const char* name;
        const char* tecla;
        const char* key;
    } filas[] = {{"TeclaPantalla", "F11", "pantalla"},
                 {"TeclaSilencio", "M", "tecla_silencio"},
                 {"TeclaCamara", "\u2190 \u2191 \u2193 \u2192", "tecla_camara"},
                 {"TeclaZoom", "+  \u2212", "tecla_zoom"},
                 {"TeclaEscape", "Esc", "tecla_escape"}};
    // Rows step down by 62 from -98, so the fifth is centred at -346 and ends at -374 in a card
    // 380 high: a sixth needs a taller card. The key names are fixed labels; only the descriptions
    // are translated.
    for (size_t i = 0; i < std::size(filas); ++i) {
        GameObject* f = ui.Group(teclas, filas[i].name, {0.5f, 1}, {0, -98 - 62 * static_cast<float>(i)}, {380, 56});
        ui.Label(f, "Tecla", filas[i].tecla, 26, {0, 0.5f}, {66, 0}, {124, 50})->color = kOro;
        Etiqueta(ui, a->Etiquetas, f, filas[i].key, 22, {0, 0.5f}, {260, 0}, {240, 50}, kClaro)->hAlign = 0;
    }
    v->SetActive(false);

    // The button on the main screen, at the right edge under the counters.
    GameObject* abrir = ui.Box(ctx.hud, "BotonAjustes", {1, 1}, {-60, -140}, {80, 80}, "circle", {0.22f, 0.18f, 0.45f, 0.95f});
    ui.Icon(abrir, "icon:wrench", {0.5f, 0.5f}, {}, {52, 52}, {1, 1, 1, 1});
    abrir->AddComponent<Button>()->AddListener([a] { a->Abrir(); });
    (void)e;
}

// The pause menu that Escape opens when no window is up: on its own canvas above every other, with
// a dimmed backdrop that takes the clicks meant for what lies behind.
void Pausa(const UIBuilder& ui, const WelcomeData& w) {
    // Order 60 puts it above the HUD at 0 and the windows at 10. MenuPausa sits on the canvas,
    // which stays active while the menu is hidden.
    GameObject* canvas = ui.Canvas("Pausa", 60);
    auto* p = canvas->AddComponent<MenuPausa>();
    p->textos = &w;
    GameObject* fondo = ui.Stretched(canvas, "Ventana");
    auto* dim = fondo->AddComponent<Image>();
    dim->color = {0.03f, 0.02f, 0.1f, 0.6f};
    // The panel is a child of the backdrop, so switching this one object shows or hides the whole
    // menu.
    p->Ventana = fondo;
    GameObject* v = ui.Box(fondo, "Panel", {0.5f, 0.5f}, {}, {560, 440}, "panel", kPanel);
    Etiqueta(ui, p->Etiquetas, v, "pausa_titulo", 46, {0.5f, 1}, {0, -56}, {500, 64}, kOro);
    auto boton = [&](const char* name, const char* key, float y, Color color, void (MenuPausa::*al)()) {
        Button* b = Boton(ui, v, name, {0.5f, 1}, {0, y}, {380, 76}, color);
        Etiqueta(ui, p->Etiquetas, &b->gameObject(), key, 30, {0.5f, 0.5f}, {}, {360, 70});
        // Copies p and the method pointer, because al is a parameter that ends with this call
        // while the listener lives on with the button.
        b->AddListener([p, al] { (p->*al)(); });
        return b;
    };
    // Resume is the menu's close button, so Escape closes the menu again.
    boton("Reanudar", "reanudar", -150, kBoton, &MenuPausa::Reanudar)->gameObject().tag = "Close";
    p->BotonAjustes = boton("Ajustes", "ajustes_titulo", -246, kBotonFrio, &MenuPausa::AbrirAjustes);
    boton("Salir", "salir_juego", -342, {0.85f, 0.3f, 0.35f, 1}, &MenuPausa::Salir);
    fondo->SetActive(false);
}

}  // namespace

// Adds the reminder component and the loading music. The reminder texts are copied into the
// component, which outlives the scene that made it.
void BuildStartupServices(Engine& e, const GameData& data) {
    auto* n = e.CreateObject("MobileNotification")->AddComponent<MobileNotification>();
    n->Maximo = data.welcome.maximo;
    n->Diario = data.welcome.diario;
    GameObject* carga = e.CreateObject("MusicaCarga");
    auto* player = carga->AddComponent<Reproductor>();
    player->clip = Clip(data.welcome.loading);
    player->loop = true;
    carga->AddComponent<MusicaCarga>()->audioa = player;
}

// Builds the music first, then the welcome-back screen, the settings and the pause menu.
void BuildWelcome(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const WelcomeData& w = ctx.data.welcome;
    const UIBuilder ui{e};

    GameObject* musica = e.CreateObject("Musica");
    // Gets no clip here, unlike the ship's player: the hotel has several songs, which go to Musica
    // as the list Canciones.
    auto* hotel = musica->AddComponent<Reproductor>();
    auto* nave = e.CreateObject("Nave", musica)->AddComponent<Reproductor>();
    nave->clip = Clip(w.ship);
    auto* mu = musica->AddComponent<Musica>();
    mu->audioa = hotel;
    mu->AudioNave = nave;
    for (const SongData& s : w.hotel) mu->Canciones.push_back(Clip(s));

    GameObject* root = ui.Stretched(ctx.windows, "MenuInicial");
    auto* mi = root->AddComponent<MenuInicial>();
    // Keeps a pointer, not a copy, so the welcome data must outlive the scene; the scene callbacks
    // in RegisterScenes hold it through a shared_ptr.
    mi->textos = &w;
    // The two ends of the income line that Start lays over the upgrades. With 1 and 3 gold per
    // second and 40 upgrades, the slope is 0.05, and a hotel with 10 made earns 1.5.
    mi->DineroMin = w.DineroMin;
    mi->DineroMax = w.DineroMax;
    mi->Regalos = w.gifts;
    // Made before the panels so that it is drawn behind them. It is their sibling, not their
    // parent, so hiding it leaves them up and MenuInicial must switch each one itself.
    GameObject* fondo = ui.Stretched(root, "Fondo");
    auto* img = fondo->AddComponent<Image>();
    img->color = {0.03f, 0.02f, 0.1f, 0.72f};
    fondo->SetActive(false);
    mi->Fondo = fondo;
    // Diario must come before Vuelta: each appends its panel to Menus, and MenuInicial takes entry
    // 0 as the calendar and entry 1 as the gold panel.
    Diario(ui, mi, root, w);
    Vuelta(ui, mi, root);

    Ventana(ui, ctx, w);
    Pausa(ui, w);
}

}  // namespace nebula
