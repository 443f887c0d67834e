/*
 * Runs the guest rooms' menu panel. Subir and Bajar set the animator's "Up" flag and take or
 * release the camera, the tab methods choose the front page by its index in Pestana, and Update
 * drives slide with the same animator and pages. AjustarEstats is a separate step for after the
 * figures have changed.
 */
#include "areas/MenuHabitacion.h"

#include "areas/BotonesDesplegables.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuHabitacion, Inst)

void MenuHabitacion::Update() { slide.Paso(anim, static_cast<float>(engine().time.deltaTime), Pestana); }

bool MenuHabitacion::Arriba() const { return anim && anim->GetBool("Up"); }

void MenuHabitacion::Subir() {
    if (anim) anim->SetBool("Up", true);
    // No page is chosen here, unlike in the generator's menu: whoever opens the panel calls
    // CambioAMejoras or another tab method if a certain page must be in front.
    BloquearCamara();
}

void MenuHabitacion::Bajar() {
    if (anim) anim->SetBool("Up", false);
    LiberarCamaraTrasEspera(*this);
}

void MenuHabitacion::CambioAMejoras() { MostrarPagina(Pestana, 0); }

void MenuHabitacion::CambioALogos() {
    RearmarLogros(LogrosObjetos);
    MostrarPagina(Pestana, 1);
}

void MenuHabitacion::CambioAInfo() { MostrarPagina(Pestana, 2); }

void MenuHabitacion::AjustarEstats() {
    // The whole canvas is laid out before the figures' group is touched. Switching the group off
    // and on then makes it start afresh, and it ends enabled even if it was disabled before.
    engine().ui().Layout();
    if (hori) {
        hori->SetEnabled(false);
        hori->SetEnabled(true);
    }
}

void MenuHabitacion::Reflect(Reflector& r) {
    r.Field("hori", hori);
    r.Field("BotonesMueble", BotonesMueble);
    r.Field("ImaMueble", ImaMueble);
    r.Field("ImaRango", ImaRango);
    r.Field("TextoMueble", TextoMueble);
    r.Field("MejoraText", MejoraText);
    r.Field("ReparacionText", ReparacionText);
    r.Field("BotonHabitacion", BotonHabitacion);
    r.Field("BotonReparar", BotonReparar);
    r.Field("BotonMejorar", BotonMejorar);
    r.Field("BotonnReparar", BotonnReparar);
    r.Field("Estadisticas", Estadisticas);
    r.Field("Imagenes", Imagenes);
    r.Field("Pestana", Pestana);
    r.Field("anim", anim);
    r.Field("LogrosObjetos", LogrosObjetos);
    r.Field("LogroDisponible", LogroDisponible);
    r.Field("Ayudas", Ayudas);
    r.Field("slide", slide);
    r.Property("Arriba", [this] { return Arriba(); });
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("CambioAMejoras", [this] { CambioAMejoras(); });
    r.Method("CambioALogos", [this] { CambioALogos(); });
    r.Method("CambioAInfo", [this] { CambioAInfo(); });
    r.Method("AjustarEstats", [this] { AjustarEstats(); });
}

}  // namespace nebula
