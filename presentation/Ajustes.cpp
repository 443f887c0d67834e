/*
 * Fills the settings window from the current state and carries out what the player changes in it.
 * Start draws the flags, labels and boxes first and attaches the handlers last. Sound changes go
 * straight to Musica and Efectos, while screen, recording, export and import go through the
 * functions held in AjustesEscritorio. Start reads those functions once to enable or grey out the
 * controls, so they must be plugged in before it runs; the handlers look them up again at each
 * use. Abrir and Bajar share the Moverse gate of Controles, which stops the camera while the
 * window is up.
 */
#include "presentation/Ajustes.h"

#include <exception>

#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory/Etiquetas.h"
#include "inventory/Language.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/Musica.h"
#include "presentation/SoundIds.h"
#include "scenedata/WelcomeData.h"
#include "startup/MenuInicial.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Ajustes, Inst)

void Ajustes::Start() {
    Banderas();
    Textos();
    // Set before the handlers are attached, so that showing the saved state toggles nothing.
    Casillas();
    const AjustesEscritorio& d = AjustesEscritorio::Get();
    if (TogPantalla) {
        TogPantalla->interactable = static_cast<bool>(d.pantallaCompleta);
        TogPantalla->onValueChanged.push_back([this](bool on) { PantallaCompleta(on); });
    }
    if (TogGrabar) {
        TogGrabar->interactable = static_cast<bool>(d.grabar);
        TogGrabar->onValueChanged.push_back([this](bool on) { Grabar(on); });
    }
    if (BotExportar) {
        BotExportar->interactable = static_cast<bool>(d.exportar);
        BotExportar->AddListener([this] { Exportar(); });
    }
    if (BotEstadisticas) {
        BotEstadisticas->interactable = static_cast<bool>(d.exportarEstadisticas);
        BotEstadisticas->AddListener([this] { ExportarEstadisticas(); });
    }
    if (BotImportar) {
        BotImportar->interactable = static_cast<bool>(d.importar);
        BotImportar->AddListener([this] { Importar(); });
    }
    // The handler ignores the new tick and just asks for a switch, so box and sound stay in step
    // only if they agreed when it was attached.
    if (TogMusica) TogMusica->onValueChanged.push_back([](bool) {
        if (Musica::Inst) Musica::Inst->Cambio();
    });
    if (TogEfectos) TogEfectos->onValueChanged.push_back([](bool) {
        if (Efectos::Inst) Efectos::Inst->Cambiar();
    });
}

// The position in ImIdiomas is the language number: with Idioma 2, flag 2 takes IdiomasSel[2] at
// full opacity and the others take their IdiomasDes picture at 0.4.
void Ajustes::Banderas() {
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    for (size_t i = 0; i < ImIdiomas.size(); ++i) {
        if (!ImIdiomas[i]) continue;
        const bool sel = static_cast<int>(i) == idioma;
        const auto& pics = sel ? IdiomasSel : IdiomasDes;
        // A picture list may be shorter than the row of flags; such a flag keeps its sprite and
        // only its opacity changes.
        if (i < pics.size()) ImIdiomas[i]->sprite = pics[i];
        ImIdiomas[i]->color.a = sel ? 1 : 0.4f;  // the chosen flag stands out in any picture set
    }
}

void Ajustes::Textos() {
    if (!textos) return;
    PonerTextos(*textos, Etiquetas, Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

void Ajustes::Abrir() {
    Controles* c = Controles::Instance;
    // A closed gate means something else already holds the camera, so the window stays shut.
    // Without a Controles there is no gate and it opens regardless.
    if (c && !c->Moverse) return;
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kWindowOpen);
    if (c) c->Moverse = false;
    // Drops the outcome left by an earlier export or import.
    if (Mensaje) Mensaje->text.clear();
    if (VentanaAjustes) VentanaAjustes->SetActive(true);
}

void Ajustes::Bajar() {
    if (Controles::Instance) Controles::Instance->Moverse = true;
    if (VentanaAjustes) VentanaAjustes->SetActive(false);
}

void Ajustes::CambioIdioma(int ID) {
    // Rejected before anything is stored, so neither the inventory nor the saved game takes an
    // index outside 0 to kLanguageCount - 1.
    if (ID < 0 || ID >= kLanguageCount) {
        Log::Warn("Ajustes.CambioIdioma: " + std::to_string(ID) + " is not a language");
        return;
    }
    Inventario* inv = Inventario::Inst;
    const int antes = inv ? inv->Idioma : SavedGame::GetInt(keys::kIdioma);
    // Spanish and English share their texts: between them only the index changes.
    const bool refrescar = ID != antes && !((ID == kSpanish || ID == kEnglish) && (antes == kSpanish || antes == kEnglish));
    // Must come before Textos and Banderas, which read the language back from the inventory.
    if (inv) inv->Idioma = ID;
    SavedGame::SetInt(keys::kIdioma, ID);
    if (refrescar && GestorTraducciones::Inst) GestorTraducciones::Inst->CambioIdiomas();
    // The welcome and settings labels are written in each language, so they always follow.
    Textos();
    if (MenuInicial::Inst) MenuInicial::Inst->ActualizarTextos();
    Banderas();
}

void Ajustes::PantallaCompleta(bool on) {
    if (auto& f = AjustesEscritorio::Get().pantallaCompleta) f(on);
}

// Needs both functions: one to learn the current mode, the other to request its opposite. The box
// is then set from the mode reported afterwards, not from the one requested.
void Ajustes::AlternarPantalla() {
    const AjustesEscritorio& d = AjustesEscritorio::Get();
    if (!d.pantallaCompleta || !d.esPantallaCompleta) return;
    d.pantallaCompleta(!d.esPantallaCompleta());
    if (Inst) Inst->Casillas();
}

void Ajustes::Silencio() {
    Musica* m = Musica::Inst;
    Efectos* f = Efectos::Inst;
    // True only when both are off; a missing Musica or Efectos counts as off. With music on and
    // effects off it is false, so only the music is switched; the next press finds both off and
    // switches both on.
    const bool encender = !(m && m->Music != 0) && !(f && f->Efecto);
    // Cambio takes no target state, so it is called only when the music differs from the wanted
    // one.
    if (m && (m->Music != 0) != encender) m->Cambio();
    if (f && f->Efecto != encender) f->Cambiar();
    if (Inst) Inst->Casillas();
}

void Ajustes::Casillas() {
    // Inverted, since a tick means off; with no Efectos the box shows ticked.
    if (TogEfectos) TogEfectos->isOn = !(Efectos::Inst && Efectos::Inst->Efecto);
    if (TogMusica) TogMusica->isOn = !(Musica::Inst && Musica::Inst->Music != 0);
    const AjustesEscritorio& d = AjustesEscritorio::Get();
    // The function is tested first because calling an empty std::function throws; without it the
    // box stays unticked.
    if (TogPantalla) TogPantalla->isOn = d.esPantallaCompleta && d.esPantallaCompleta();
    if (TogGrabar) TogGrabar->isOn = d.grabando && d.grabando();
}

void Ajustes::Grabar(bool on) {
    auto& f = AjustesEscritorio::Get().grabar;
    if (!f) return;
    const std::string donde = f(on);
    if (Mensaje) Mensaje->text = donde;
}

void Ajustes::Exportar() {
    auto& f = AjustesEscritorio::Get().exportar;
    if (!f) return;
    // A failed export ends here as a message in the window and a log line, instead of escaping
    // into the button's listener.
    try {
        const std::string donde = f();
        if (Mensaje) Mensaje->text = donde;
        Log::Info("saved game exported to " + donde);
    } catch (const std::exception& e) {
        if (Mensaje) Mensaje->text = e.what();
        Log::Error(std::string("export of the saved game failed: ") + e.what());
    }
}

void Ajustes::ExportarEstadisticas() {
    auto& f = AjustesEscritorio::Get().exportarEstadisticas;
    if (!f) return;
    try {
        const std::string donde = f();
        if (Mensaje) Mensaje->text = donde;
        Log::Info("statistics exported to " + donde);
    } catch (const std::exception& e) {
        if (Mensaje) Mensaje->text = e.what();
        Log::Error(std::string("export of the statistics failed: ") + e.what());
    }
}

void Ajustes::Importar() {
    auto& f = AjustesEscritorio::Get().importar;
    if (!f) return;
    try {
        const std::string desde = f();
        if (Mensaje) Mensaje->text = desde;
        Log::Info("saved game offered for import from " + desde);
    } catch (const std::exception& e) {
        if (Mensaje) Mensaje->text = e.what();
        Log::Error(std::string("import of the saved game failed: ") + e.what());
    }
}

void Ajustes::Reflect(Reflector& r) {
    r.Field("VentanaAjustes", VentanaAjustes);
    r.Field("TogMusica", TogMusica);
    r.Field("TogEfectos", TogEfectos);
    r.Field("TogPantalla", TogPantalla);
    r.Field("TogGrabar", TogGrabar);
    r.Field("ImIdiomas", ImIdiomas);
    r.Field("IdiomasSel", IdiomasSel);
    r.Field("IdiomasDes", IdiomasDes);
    r.Field("BotExportar", BotExportar);
    r.Field("BotImportar", BotImportar);
    r.Field("BotEstadisticas", BotEstadisticas);
    r.Field("Mensaje", Mensaje);
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("CambioIdioma", [this](int ID) { CambioIdioma(ID); });
    r.Method("PantallaCompleta", [this](bool on) { PantallaCompleta(on); });
    r.Method("Exportar", [this] { Exportar(); });
    r.Method("Importar", [this] { Importar(); });
    r.Method("ExportarEstadisticas", [this] { ExportarEstadisticas(); });
    r.Method("Grabar", [this](bool on) { Grabar(on); });
    // Static, so no instance is captured; it finds the window through Inst, if there is one.
    r.Method("AlternarPantalla", [] { AlternarPantalla(); });
    r.Method("Silencio", [] { Silencio(); });
}

}  // namespace nebula
