#pragma once
// The guest rooms' menu, filled by the room that opened it: the open or upgrade button, one
// furniture button per slot, the room's figures, achievements and help.
#include <array>
#include <string>
#include <vector>

#include "areas/MenuFilas.h"
#include "areas/PanelArea.h"

namespace nebula {

class BotonesDesplegables;

class MenuHabitacion final : public PanelArea<MenuHabitacion> {
    NEBULA_COMPONENT(MenuHabitacion)
public:
    static constexpr int kMuebles = 7;  // furniture types = slots
    static constexpr int kEstadisticas = 4;
    static constexpr int kLogros = 8;
    static constexpr int kAyudas = 4;

    LayoutGroup* hori = nullptr;
    std::vector<BotonesDesplegables*> BotonesMueble;  // one dispatcher per furniture type
    std::vector<Image*> ImaMueble;                    // class picture per slot
    std::vector<Image*> ImaRango;                     // rank badge per slot
    std::vector<Text*> TextoMueble;                   // "+" gold per slot
    Text* MejoraText = nullptr;                       // upgrade price
    Text* ReparacionText = nullptr;                   // opening price
    Text* Cerrada = nullptr;                          // what a closed room is, where its figures go once open
    std::array<std::string, 6> TextoCerrada;          // ... by language
    BotonesDesplegables* BotonHabitacion = nullptr;   // dispatcher of the upgrade button
    BotonesDesplegables* BotonReparar = nullptr;      // dispatcher of the open button
    Button* BotonMejorar = nullptr;
    Button* BotonnReparar = nullptr;
    std::vector<Estadistica> Estadisticas;            // gold, bed, chair, sofa boxes
    std::vector<std::string> Imagenes;                // pictures: gold, bed, chair, sofa
    std::vector<Help> Ayudas;

    void AjustarEstats();

    void Reflect(Reflector& r) override;

private:
    void AlSubir() override {}  // opens on the page that was in front when it closed
};

}  // namespace nebula
