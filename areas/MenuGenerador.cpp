/*
 * Runs the air generator's menu panel. Subir and Bajar flip the animator's "Up" flag and take or
 * release the camera, while the tab methods choose the front page by its index in Pestana. Update
 * passes the animator, the frame time and the pages to slide, and Reflect exposes the widgets and
 * actions by name.
 */
#include "areas/MenuGenerador.h"

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuGenerador, Inst)

void MenuGenerador::Awake() {
    for (BotonDesplegable& b : Botones) {
        // Just x is written in these four nudges, so the height given when the row was built
        // stays.
        if (b.LineaSlider) b.LineaSlider->anchoredPosition.x = 0;
        if (b.Req0Rect) b.Req0Rect->anchoredPosition.x = -4;
        if (b.Rep1Rect) b.Rep1Rect->anchoredPosition.x = -4;
        if (b.OroMejoraRect) b.OroMejoraRect->anchoredPosition.x = 5.29f;
        for (Text* t : {b.PrecioEtapa, b.PrecioMejora, b.Nivel, b.Recompensa, b.Requerimiento})
            if (t) t->text.clear();
        for (Text* t : b.Requisito)
            if (t) t->text.clear();
    }
    for (Estadistica& e : Estadisticas)
        if (e.Texto) e.Texto->text.clear();
}

void MenuGenerador::Update() { slide.Paso(anim, static_cast<float>(engine().time.deltaTime), Pestana); }

// Read from the animator rather than kept in a field, so it follows what Subir and Bajar last set;
// without an animator the menu counts as down.
bool MenuGenerador::Arriba() const { return anim && anim->GetBool("Up"); }

void MenuGenerador::Subir() {
    if (anim) anim->SetBool("Up", true);
    BloquearCamara();
    // The menu opens on the upgrades page, whichever tab was in front before.
    CambioAMejoras();
}

void MenuGenerador::Bajar() {
    if (anim) anim->SetBool("Up", false);
    LiberarCamaraTrasEspera(*this);
}

void MenuGenerador::CambioAMejoras() { MostrarPagina(Pestana, 0); }

void MenuGenerador::CambioALogos() {
    RearmarLogros(LogrosObjetos);
    MostrarPagina(Pestana, 1);
}

void MenuGenerador::CambioAInfo() { MostrarPagina(Pestana, 2); }

void MenuGenerador::Reflect(Reflector& r) {
    r.Field("AnadirBoton", AnadirBoton);
    r.Field("LogroDisponible", LogroDisponible);
    r.Field("Completo", Completo);
    r.Field("Pestana", Pestana);
    r.Field("anim", anim);
    r.Field("Botones", Botones);
    r.Field("Estadisticas", Estadisticas);
    r.Field("LogrosObjetos", LogrosObjetos);
    r.Field("BotAnText", BotAnText);
    r.Field("Info", Info);
    r.Field("slide", slide);
    r.Property("Arriba", [this] { return Arriba(); });
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("CambioAMejoras", [this] { CambioAMejoras(); });
    r.Method("CambioALogos", [this] { CambioALogos(); });
    r.Method("CambioAInfo", [this] { CambioAInfo(); });
}

}  // namespace nebula
