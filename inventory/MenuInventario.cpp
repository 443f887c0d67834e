/*
 * Shows and hides the stock window and copies amounts from Inventario into its labels. Controles'
 * Moverse flag links the two halves: opening requires it and clears it, closing sets it again.
 */
#include "inventory/MenuInventario.h"

#include <string>

#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(MenuInventario, Inst)

void MenuInventario::Abrir() {
    // The flag is already false while this window is open, so a second press does nothing; without
    // Controles the window does not open at all.
    if (!Controles::Instance || !Controles::Instance->Moverse) return;
    if (Efectos::Inst) Efectos::Inst->SonidoBotonAbrir();
    if (MenInventario) MenInventario->SetActive(true);
    // Amounts may have changed while the window was hidden. Furniture counts are not refreshed
    // here; Inventario::MostrarStock writes those.
    MostrarRecursos();
    Controles::Instance->Moverse = false;
}

void MenuInventario::Cerrar() {
    if (MenInventario) MenInventario->SetActive(false);
    if (Controles::Instance) Controles::Instance->Moverse = true;
}

void MenuInventario::Cambio(int ID) {
    if (ID < 0 || ID >= static_cast<int>(Pestana.size()) || !Pestana[static_cast<size_t>(ID)]) return;
    // Position 0 belongs to the strip's backdrop, which must stay behind the tabs.
    Pestana[static_cast<size_t>(ID)]->SetSiblingIndex(1);
}

void MenuInventario::MostrarRecursos() {
    const Inventario* inv = Inventario::Inst;
    if (!inv) return;
    if (Madera) Madera->text = std::to_string(inv->Madera);
    // Stops at the shorter list, so labels without a matching amount keep their text.
    for (size_t i = 0; i < Plantas.size() && i < inv->Plantas.size(); ++i)
        if (Plantas[i]) Plantas[i]->text = std::to_string(inv->Plantas[i]);
    for (size_t i = 0; i < Minerales.size() && i < inv->Minerales.size(); ++i)
        if (Minerales[i]) Minerales[i]->text = std::to_string(inv->Minerales[i]);
}

void MenuInventario::Reflect(Reflector& r) {
    r.Field("TextosMuebles", TextosMuebles);
    r.Field("Plantas", Plantas);
    r.Field("Minerales", Minerales);
    r.Field("Madera", Madera);
    r.Field("Pestana", Pestana);
    r.Field("MenInventario", MenInventario);
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Cerrar", [this] { Cerrar(); });
    r.Method("Cambio", [this](int ID) { Cambio(ID); });
    r.Method("MostrarRecursos", [this] { MostrarRecursos(); });
}

}  // namespace nebula
