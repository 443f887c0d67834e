#pragma once
// The upgrade ladder that every upgradable area shares: its elements (`areas`), the level state
// (`NivelAreas`, `Lvl`) with its saved keys (area word + element, and the same + "."), the buying step
// (instalments, then a final payment in gold, minerals and plants) and what each element offers now
// and lacks (`Ofrece`), which the menus and the autoplayer read. Filling the menu's rows from it is the
// presenter's (areas/PresentadorEscalera.h).
//
// An area derives from its Singleton and from this, and adds only its own side: which rung a level
// uses, which levels exist, whether its steps count towards the hotel level, what reaching a level
// changes, and its menu.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "areas/Mejora.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Reflect.h"
#include "guests/GestorNave.h"
#include "presentation/SoundIds.h"

namespace nebula {

class GameObject;

// One cost line of a final payment: a mineral or plant kind, how many it takes and how many are held.
struct LineaCoste {
    bool planta = false;
    int tipo = 0;
    int necesita = 0;
    int tiene = 0;        // 0 for a kind the inventory does not have
    bool valido = true;   // the kind exists
    bool Corta() const { return necesita > 0 && tiene < necesita; }
};

// What an element below its top level offers now: the payment due and what it lacks besides gold.
struct Oferta {
    int elemento = 0;
    int nivel = 0;                 // the element's level now
    const Mejora* rung = nullptr;  // the rung being paid
    int pagadas = 0, plazos = 0;   // instalments paid, and the rung's instalments
    float oro = 0;                 // the payment due: the next instalment, or the final payment's gold
    bool desbloqueado = true;      // the rung's requirement is met
    std::vector<LineaCoste> costes;  // a final payment's minerals, then its plants

    bool PagoFinal() const { return pagadas == plazos; }
    // Gold alone will not do: the requirement is unmet, or minerals or plants are short.
    bool Bloqueada() const;
    // What it lacks besides gold, for reports: "requirement 9", "mineral 3 40/60, plant 2 1/5".
    std::string QueFalta() const;
};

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
    // The service whose own completion this ladder's levels make (the restaurant's, the spa's).
    virtual GestorNave::Servicio ServicioDelHotel() const { return GestorNave::Servicio::Ninguno; }
    // The effect of element i reaching level L, after the payment and the level change are saved.
    virtual void AlSubirNivel(int /*i*/, int /*L*/) {}
    // Called just before a final payment is taken.
    virtual void AntesDelPagoFinal(int /*i*/) {}
    // Whether the menu refresh raises the tutorial's upgrade lesson when a final payment is due.
    virtual bool TutorialEnMenu() const { return true; }
    // The level number a menu row shows for level L.
    virtual int NivelMostrado(int L) const { return L + 1; }
    // The area's menu refresh, after every payment.
    virtual void ActualizarMenu() = 0;
    // The operation that buys element i's step: the buying step, or an area's own wrapper of it.
    virtual void Comprar(int i) { MejorarArea(i); }
    // Guests served, for the area's served-counter achievement; 0 for an area that serves none.
    virtual int Servidos() const { return 0; }
    // Whether element i is bought through its rows (the laundry hires its workers by another button).
    virtual bool PorFila(int) const { return true; }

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
    const Mejora* RungActual(int i) const;
    // Requirement of element i's current rung met.
    bool Desbloqueado(int i) const;
    // What element i offers now; nothing at its top level (or for no such element).
    std::optional<Oferta> Ofrece(int i) const;
    // After a refusal of element i: its menu row's short cost labels blink red.
    void DestellarCorto(int i) const;
    // One instalment or the final payment of element i; refreshes the menu after a payment.
    void MejorarArea(int i);
    // Adds this area's steps and levels to the hotel totals, and its service's (first frame).
    void SumarAlHotel();
    // Every element's rungs together, and every element's level together: the per-service figures.
    int PeldanosTotales() const;
    int NivelesTotales() const;

    static void Sonido(int id);

    // Registers the ladder's fields and operations; `nivel` names the level array, `mejorar` the
    // buying step.
    void ReflectEscalera(Reflector& r, const char* nivel = "NivelAreas", const char* mejorar = "MejorarArea");

    // Switches on celebration effect k, if there is one.
    void Celebrar(size_t k);

    // Every live ladder, in creation order (the price equation finds its tables here by area word).
    static const std::vector<AreaMejorable*>& Todas();
    static AreaMejorable* Buscar(std::string_view word);

protected:
    // One level of element i bought: the hotel totals (and this ladder's service) follow.
    void ContarNivel(int i);
};

}  // namespace nebula
