#pragma once
// The inventory window: the stock of every furniture class, plant and mineral, and the wood, on
// three tabs. Opening it locks the camera; closing it unlocks it.
#include <vector>

#include "core/Singleton.h"
#include "core/UI.h"
#include "inventory/RaidTextos.h"

namespace nebula {

class MenuInventario final : public Singleton<MenuInventario> {
    NEBULA_COMPONENT(MenuInventario)
public:
    std::vector<RaidTextos> TextosMuebles;  // per furniture type, one stock label per class
    std::vector<Text*> Plantas;             // per plant type
    std::vector<Text*> Minerales;           // per mineral kind
    Text* Madera = nullptr;
    std::vector<GameObject*> Pestana;     // the tab objects
    GameObject* MenInventario = nullptr;  // the window

    void Abrir();
    void Cerrar();
    void Cambio(int ID);  // moves tab ID to position 1 among its siblings (drawing order)
    // Writes the current wood, plant and mineral amounts into their labels.
    void MostrarRecursos();

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
