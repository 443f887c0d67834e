#pragma once
// The settings window: sound effects and music on and off, the language (every text and font
// follows at once), window or full screen, and export and import of the saved game. The last two
// are what the desktop program offers: it plugs them in through AjustesEscritorio; a program that
// has none (the headless driver) shows them disabled.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

struct WelcomeData;

// The desktop program's part of the settings window.
struct AjustesEscritorio {
    std::function<void(bool)> pantallaCompleta;  // true full screen, false window
    std::function<bool()> esPantallaCompleta;
    std::function<std::string()> exportar;  // writes the saved game out; returns where, or throws
    std::function<std::string()> importar;  // reads it back in; returns from where, or throws
    std::function<std::string()> exportarEstadisticas;  // writes the history as CSV; returns where, or throws
    std::function<std::string(bool)> grabar;  // keeps this session's recording or not; returns its file
    std::function<bool()> grabando;
    std::function<void()> salir;  // ends the program as closing its window does (asking if unsaved)
    static AjustesEscritorio& Get() {
        static AjustesEscritorio a;
        return a;
    }
};

class Ajustes final : public Singleton<Ajustes> {
    NEBULA_COMPONENT(Ajustes)
public:
    Ref<GameObject> VentanaAjustes;
    Ref<Toggle> TogMusica;     // ticked = music off
    Ref<Toggle> TogEfectos;    // ticked = sound effects off
    Ref<Toggle> TogPantalla;   // ticked = full screen
    Ref<Toggle> TogGrabar;     // ticked = this session's recording is kept
    std::vector<Ref<Image>> ImIdiomas;  // one flag per language
    std::vector<std::string> IdiomasSel, IdiomasDes;
    Ref<Button> BotExportar, BotImportar, BotEstadisticas;
    Ref<Text> Mensaje;         // the outcome of an export or import

    std::vector<std::pair<Ref<Text>, std::string>> Etiquetas;  // labels that follow the language
    const WelcomeData* textos = nullptr;

    void Start() override;

    void Abrir();
    void Bajar();
    void CambioIdioma(int ID);
    void PantallaCompleta(bool on);
    // The desktop keys, which work in any scene: F11 switches between window and full screen, M
    // switches all sound (effects and music) off, or back on when both are off. The boxes of the
    // settings window follow.
    static void AlternarPantalla();
    static void Silencio();
    void Exportar();
    void Importar();
    void ExportarEstadisticas();
    void Grabar(bool on);

    void Reflect(Reflector& r) override;

private:
    void Banderas();
    void Textos();
    void Casillas();  // the boxes show the current state, without running their handlers
};

}  // namespace nebula
