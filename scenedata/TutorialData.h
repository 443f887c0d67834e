#pragma once
// data/tutorial.json: the guide's portraits, where each pointer stands, which HUD and menu buttons
// the lessons lock by number, and the step table: what the continue button does at each step and
// what each of the game's events does; and the guide's texts, kept in texts.json with the game's
// other per-language texts.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Sprite.h"

namespace nebula {

struct GameData;
using LanguageTexts = std::array<std::string, 6>;

// One pointer of the guide. A UI pointer is an arrow on the guide's own canvas that follows the
// object at `objetivo` (a path under a canvas: "HUD/Zona"); a world pointer is an arrow model that
// stands over the building at `objetivo` (a path under the hotel: "Almacen").
struct TutorialPointer {
    bool mundo = false;
    std::string objetivo;
    std::string flecha = "abajo";  // UI: abajo, arriba, izquierda, derecha, or ninguna (a glow only)
    float altura = 8;              // world: height of the arrow over the building
    float dura = 0;                // seconds it stays once shown (a passing highlight); 0 until hidden
    bool primerHijo = false;       // UI: points at the first shown child of `objetivo` (the first seed a list holds)
};

// One action of a step. The names an action may use are the tables below; the loader turns each name
// into its index there, and the guide's interpreter (presentation/Tutorial.cpp) keeps its own tables
// in the same order.
struct TutorialAccion {
    enum class Op {
        Texto,       // text n (or the current step's) on label `que`
        Retrato,     // portrait n on picture `que` (0 the guide's, 1 the seeds dialogue's)
        Mostrar,     // pointer n shown
        Ocultar,     // pointer n hidden
        Abrir,       // dialogue `que` shown
        Cerrar,      // dialogue `que` hidden
        Cara,        // the guide's portrait shown (n = 1) or hidden (0)
        Toques,      // the continue button takes taps (n = 1) or is dimmed (0)
        Continuar,   // the continue button made interactable
        Activar,     // buttons n … hasta interactable (every button with `todos`)
        Desactivar,  // buttons n … hasta locked
        Zonas,       // the hotel's tap areas on (n = 1) or off
        Camara,      // the camera may move (n = 1) or not
        Paso,        // the step becomes n
        Siguiente,   // the step goes one on
        Bandera,     // flag `que` set to n, in memory and saved
        Campo,       // flag `que` set to n in memory only
        Clave,       // flag `que` saved as n, memory left as it is
        Relojes,     // the pots' timers take no presses; they stay shown (n = 1) or are hidden
        Sonido,      // the sound of a new step
        Hacer,       // operation `que` of the table below
    };
    Op op = Op::Texto;
    int n = 0;
    int hasta = 0;
    int que = 0;
    bool todos = false;    // Activar/Desactivar: every button
    bool delPaso = false;  // Texto: the current step's text rather than n
    int si = -1;           // when not −1, the action runs only while flag `si` is `siValor`
    bool siValor = true;
};
using TutorialPaso = std::vector<TutorialAccion>;

namespace tutorial {
// Labels of Texto, by `que`.
inline constexpr std::array<const char*, 6> kEtiquetas{"principal", "almacen", "habitacion",
                                                       "semillas", "invernadero", "maqmad"};
// Pictures of Retrato, by `que`.
inline constexpr std::array<const char*, 2> kImagenes{"guia", "semillas"};
// Dialogues of Abrir and Cerrar, by `que`.
inline constexpr std::array<const char*, 7> kDialogos{"principal", "almacen",     "habitacion", "semillas",
                                                      "invernadero", "maqmad", "planetas"};
// The lessons' flags, by `que`: each is saved as "Tuto" + its word.
inline constexpr std::array<const char*, 10> kBanderas{"Habitacion", "Mejora",       "Guia",   "Taladro",
                                                       "Almacen",    "Semilla",      "GuiaSemillas",
                                                       "MaqMad",     "MaqMue",       "Invernadero"};
// The steps that reach other parts of the game, by `que`.
inline constexpr std::array<const char*, 15> kOperaciones{
    "terminarBienvenida",   // the opening is over: saved, so it is not taught again
    "saltarRecompensa",     // the start menu skips its reward screen
    "regaloDiario",         // the daily gift's timer starts
    "flechaRestaurante",    // the restaurant shows its repair arrow
    "despegarNave",         // the first guest ship takes off for the hotel
    "guardarFecha",         // the welcome-back dates are saved
    "mirarHabitacion0",     // the camera glides to room 0
    "bajarMenuHabitacion",  // the room panel closes
    "flechaHabitacion1",    // room 1 shows its arrow while it is closed
    "empezarMina",          // the crystal field's lesson starts
    "rejillaSinFin",        // the digging grid's run is not over
    "seguirRejilla",        // the digging lesson tries again in the same rock with a full battery
    "relojesInvernadero",   // a frame later the pots' timers take presses again and the first shows
    "pasoAnterior",         // the step before the air notice comes back
    "maderaPrimerCofre",    // the wood lesson tops the wood up to the first chest's price
};
}  // namespace tutorial

struct TutorialData {
    static constexpr size_t kTextos = 29;
    static constexpr size_t kObjetos = 23;
    static constexpr size_t kBotones = 35;
    static constexpr size_t kReacciones = 9;
    static constexpr int kEventos = 21;  // the game raises events 0 … 20

    std::vector<LanguageTexts> textos;      // by text number
    std::vector<TutorialPointer> objetos;   // by pointer number
    std::vector<std::string> botones;       // UI paths by button number
    std::vector<LayeredSprite> reacciones;  // the guide's portrait by expression
    std::map<int, TutorialPaso> continuar;  // the continue button, by the step it is pressed at
    std::map<int, TutorialPaso> eventos;    // the game's events, by number
};

// Reads tutorial.json and the "tutorial" texts of texts.json.
void ReadTutorial(const std::string& dir, GameData& d);

}  // namespace nebula
