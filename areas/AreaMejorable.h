#pragma once
// The upgrade ladder that every upgradable area shares: its elements (`areas`), the level state
// (`NivelAreas`, `Lvl`) with its saved keys (area word + element, and the same + "."), the buying step
// (instalments, then a final payment in gold, minerals and plants) and the shared part of the menu
// refresh (upgrade rows, achievements, help list).
//
// An area derives from its Singleton and from this, and adds only its own side: which rung a level
// uses, which levels exist, whether its steps count towards the hotel level, what reaching a level
// changes, and the rest of its menu.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "areas/Mejora.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Reflect.h"
#include "presentation/SoundIds.h"

namespace nebula {

class GameObject;
struct BotonDesplegable;
class BotonesDesplegables;
class MenuArea;
namespace menu {
struct Log;
}

class AreaMejorable {
public:

    explicit AreaMejorable(std::string word);
    virtual ~AreaMejorable();
    AreaMejorable(const AreaMejorable&) = delete;
    AreaMejorable& operator=(const AreaMejorable&) = delete;

    std::string Texto;               // the area word of the saved keys
    std::vector<AreaMejora> areas;   // the elements, in menu row order
    std::vector<int> NivelAreas;     // level of each element
    std::vector<int> Lvl;            // instalments paid towards each element's next level
    int Fondos = 0;                  // first row background of this area in the menu's Fondos
    int Logros = 0, NumLogros = 0;   // achievements shown in this area's achievements tab
    int Ayuda = 0, NumAyudas = 0;    // help pages shown in this area's help list
    Vec2 RectificacionCamara;        // subtracted from the tapped point when the camera travels here
    float Zoom = 0;                  // camera zoom while this area's menu is open
    std::vector<Ref<GameObject>> Part;  // celebration effects

    // ---- what an area may change ----
    virtual int NivelMinimo(int) const { return 0; }
    // The top level; by default the last rung's.
    virtual int NivelMaximo(int i) const;
    // The rung whose payments take level L to L + 1, and the rung whose model shows level L
    // (−1: no model at that level).
    virtual int RungPrecio(int L) const { return L; }
    virtual int RungModelo(int L) const { return L; }
    // Whether element i's levels count towards the hotel level (GestorNave).
    virtual bool CuentaEnHotel(int) const { return true; }
    // The effect of element i reaching level L, after the payment and the level change are saved.
    virtual void AlSubirNivel(int /*i*/, int /*L*/) {}
    // Called just before a final payment is taken.
    virtual void AntesDelPagoFinal(int /*i*/) {}
    // Whether the menu refresh raises the tutorial's upgrade lesson when a final payment is due.
    virtual bool TutorialEnMenu() const { return true; }
    virtual void ActualizarMenu() = 0;

    // ---- the shared steps ----
    // Reads every element's level and instalments. Saved values that do not fit the ladder are read
    // as the nearest valid value and logged; the store keeps them until the next change.
    void CargarNiveles();
    // Shows the current level's model of every element and hides the others.
    void MostrarModelos();
    // An area whose element keeps earlier levels' models on (the restaurant's cooks) overrides it.
    virtual void MostrarModelo(int i);
    // The rung element i pays now, or nullptr at the top level.
    Mejora* RungActual(int i);
    // Requirement of element i's current rung met.
    bool Desbloqueado(int i);
    // One instalment or the final payment of element i; refreshes the menu after a payment.
    void MejorarArea(int i);
    // Adds this area's steps and levels to the hotel totals (first frame).
    void SumarAlHotel();
    // Every element's rungs together, and every element's level together: the per-service figures.
    int PeldanosTotales() const;
    int NivelesTotales() const;
    // Counts one level bought towards the hotel level and recomputes the stars.
    static void ContarNivel();

    // Fills upgrade row b for element j and shows it; the level shown is nivelTexto. The caller
    // leaves the rows of elements at their top level hidden. `tutorial`: a final payment due raises
    // the tutorial's upgrade lesson.
    void LlenarFila(BotonDesplegable& b, int j, int nivelTexto, bool tutorial);
    // Raises the tutorial's upgrade lesson unless the player has had it.
    static void LeccionMejora();
    // The shared part of the area menu's refresh: sets the open area's dispatcher flag, shows the
    // achievements (areaLogro < 0: the area has none), fills one row per element below its top level
    // (or the completion banner), shows every information row and lets `info` fill them, raises the
    // panel with the information tab on, and fills the help list.
    void RefrescarMenuArea(bool BotonesDesplegables::*flag, int areaLogro,
                           const std::function<void(MenuArea&)>& info);
    // The level number a menu row shows for level L.
    virtual int NivelMostrado(int L) const { return L + 1; }
    // Information row k: icon Recompensas[icono] and the text.
    static void PonerEstadistica(MenuArea& menu, size_t k, int icono, const std::string& texto);
    static void OcultarTexto(MenuArea& menu, size_t k);

    static void Sonido(int id);

    // Registers the ladder's fields and operations; `nivel` names the level array, `mejorar` the
    // buying step.
    void ReflectEscalera(Reflector& r, const char* nivel = "NivelAreas", const char* mejorar = "MejorarArea");

    // Switches on celebration effect k, if there is one.
    void Celebrar(size_t k);

    // Every live ladder, in creation order (the price equation finds its tables here by area word).
    static const std::vector<AreaMejorable*>& Todas();
    static AreaMejorable* Buscar(std::string_view word);

private:
    bool Asequible(const Mejora& m) const;
};

}  // namespace nebula
