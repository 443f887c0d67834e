/*
 * Empties the generator menu's rows and figures on waking and lists its widgets for the reflector;
 * the tabs and the slide come from the PanelArea base.
 */
#include "areas/MenuGenerador.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuGenerador, Inst)

void MenuGenerador::Awake() {
    for (BotonDesplegable& b : Botones) b.Vaciar();
    for (Estadistica& e : Estadisticas) e.Vaciar();
}

void MenuGenerador::Reflect(Reflector& r) {
    r.Field("AnadirBoton", AnadirBoton);
    r.Field("Completo", Completo);
    r.Field("Botones", Botones);
    r.Field("Estadisticas", Estadisticas);
    r.Field("BotAnText", BotAnText);
    r.Field("Info", Info);
    ReflectPanel(r);
}

}  // namespace nebula
