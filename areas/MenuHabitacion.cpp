/*
 * Lists the room menu's widgets for the reflector and lays its figures out again on request.
 * AjustarEstats works on hori, the layout group that holds the figure boxes.
 */
#include "areas/MenuHabitacion.h"

#include "areas/BotonesDesplegables.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuHabitacion, Inst)

void MenuHabitacion::AjustarEstats() { RehacerFilas(hori); }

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
    r.Field("Ayudas", Ayudas);
    ReflectPanel(r);
    // Bound by name as well, so a caller that knows only the method's name can reach it.
    r.Method("AjustarEstats", [this] { AjustarEstats(); });
}

}  // namespace nebula
