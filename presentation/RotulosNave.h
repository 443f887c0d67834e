#pragma once
// The names of the ship's machines, shown over each one while the ship zone is in view and no panel
// is up, so a new player knows the warehouse, the greenhouse, the two machines and the hangar apart
// before tapping them. The labels follow their machines on the screen as the camera moves.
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
    float Altura = 36;  // the label sits this far above the building's point, in UI units
    Canvas* canv = nullptr;  // the labels' canvas, for its scale

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
