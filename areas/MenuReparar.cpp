/*
 * Prepares and raises the shared area menu for an area that can't be used yet. It writes straight
 * into the MenuArea singleton and does nothing when there is none.
 */
#include "areas/MenuReparar.h"

#include "areas/AreaMejorable.h"
#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"

namespace nebula {

void MenuFueraDeServicio(const AreaMejorable& area, bool BotonesDesplegables::*flag, int areaLogro, int precio) {
    MenuArea* menu = MenuArea::Inst;
    if (!menu) return;
    auto mostrar = [](GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    // The flag is a pointer to member, so the caller picks which bool of the dispatcher is raised
    // to tell it whose menu this is.
    if (menu->TipoBoton) menu->TipoBoton->*flag = true;
    menu->Logro = area.Logros;
    menu->NumLogros = area.NumLogros;
    MenuLlenarLogros(menu->LogrosObjetos, area.Logros, area.NumLogros, areaLogro);
    for (BotonDesplegable& b : menu->Botones) mostrar(b.Objeto, false);
    mostrar(menu->Completo, false);
    mostrar(menu->BotonRestaurar, true);
    if (menu->RepIma) menu->RepIma->sprite = menu->RepararSpr;
    if (menu->RepararTexto) menu->RepararTexto->text = std::to_string(precio);
    for (Estadistica& e : menu->Estadisticas)
        if (e.Texto) e.Texto->gameObject().SetActive(false);
    if (menu->Pestana.size() > 2) mostrar(menu->Pestana[2], false);
    menu->Subir();
    // Language 0 is used while there is no inventory to ask.
    MenuLlenarAyudas(menu->Ayudas, menu->IdiomaText, menu->SprAyuda, area.Ayuda, area.NumAyudas,
                     Inventario::Inst ? Inventario::Inst->Idioma : 0);
}

}  // namespace nebula
