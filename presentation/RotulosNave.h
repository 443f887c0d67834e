#pragma once
// The names of the ship's machines: while the ship zone is in view and no panel is up, a mouse
// pointer resting on a machine shows its name over it, so a new player knows the warehouse, the
// greenhouse, the two machines and the hangar apart before tapping them. What counts as "on" is what
// a tap there would open. The label follows its machine on the screen as the camera moves.
#include <array>
#include <string>
#include <vector>

#include "core/Component.h"

namespace nebula {

class Canvas;
class GameObject;
class Text;

class RotulosNave final : public Component {
    NEBULA_COMPONENT(RotulosNave)
public:
    // The machines in this order: warehouse, greenhouse, wood machine, furniture machine, hangar.
    static constexpr const char* kClaves[] = {"Almacen", "Invernadero", "MaquinaMadera", "MaquinaMuebles", "Naves"};

    // One per machine: its building (found at start), its label, its name by language.
    std::vector<GameObject*> Edificios;
    std::vector<Text*> Rotulos;  // each in its own box, which is what is shown and moved
    std::vector<std::array<std::string, 6>> Nombres;
    int Mostrado = -1;  // the machine whose name is up now; -1 for none
    float Altura = 36;  // the label sits this far above the building's point, in UI units
    Canvas* canv = nullptr;  // the labels' canvas, for its scale

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
