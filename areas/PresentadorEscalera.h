#pragma once
// Fills the area menu from an upgrade ladder: one row per element below its top level, from what the
// element offers (AreaMejorable::Ofrece), then the achievements, the information rows and the help
// list. The ladder itself knows nothing of the menu; an area's ActualizarMenu asks this to fill it.
#include <functional>
#include <string>

#include "areas/BotonesDesplegables.h"

namespace nebula {

class AreaMejorable;
class MenuArea;
struct BotonDesplegable;

class PresentadorEscalera {
public:
    explicit PresentadorEscalera(const AreaMejorable& area) : area_(area) {}

    // Fills upgrade row b for element j and shows it; the level shown is nivelTexto. The caller
    // leaves the rows of elements at their top level hidden. `tutorial`: a final payment due raises
    // the tutorial's upgrade lesson.
    void LlenarFila(BotonDesplegable& b, int j, int nivelTexto, bool tutorial) const;
    // The area menu's refresh: sets the open area's dispatcher flag, shows the achievements
    // (areaLogro < 0: the area has none), fills one row per element below its top level (or the
    // completion banner), shows every information row and lets `info` fill them, raises the panel
    // with the information tab on, and fills the help list.
    void RefrescarMenuArea(bool BotonesDesplegables::*flag, int areaLogro,
                           const std::function<void(MenuArea&)>& info) const;

    // Information row k: icon Recompensas[icono] and the text.
    static void PonerEstadistica(MenuArea& menu, size_t k, int icono, const std::string& texto);
    static void OcultarTexto(MenuArea& menu, size_t k);
    // Raises the tutorial's upgrade lesson unless the player has had it.
    static void LeccionMejora();

private:
    const AreaMejorable& area_;
};

}  // namespace nebula
