#pragma once
// The furniture shop: six offers of furniture for gems, drawn at random and changed at every 12:00
// and 00:00 of trusted time. The offers and the time of their last change are saved, so they
// survive a restart; the time of the next change is worked out again at every start, on opening
// and when the application comes back to the front.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Math.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class MenuTienda final : public Singleton<MenuTienda> {
    NEBULA_COMPONENT(MenuTienda)
public:
    static constexpr int kOfertas = 6;
    static constexpr int kSegundosCambio = 12 * 3600;

    using Oferta = std::array<int, 2>;  // furniture type, furniture class

    GameObject* Tienda = nullptr;        // the window
    std::vector<Image*> Marco, MuebleIm;  // frame and picture of each offer
    std::vector<std::string> Marcos;      // frames by rank: rank r uses entry r - 1
    int Segundos = 0;                     // seconds the countdown shows
    std::vector<Text*> PrecioGemas;       // gem price of each offer
    Text* Cronometro = nullptr;           // the countdown
    std::array<Oferta, kOfertas> Mueble{};  // the current offers
    DateTime Target;                      // trusted time of the next change
    DateTime FechaCambio;                 // trusted time of the last change
    std::vector<GameObject*> InvText;     // the HUD's currency counters, shown in the window while open
    GameObject* InterfazPrincipal = nullptr;  // the HUD, where those counters live otherwise
    std::vector<Color> ColoresMarco;      // tint of each frame of Marcos
    Text* Titulo = nullptr;               // the window's title, in the player's language
    std::vector<std::string> Titulos;     // by language

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    void Abrir();
    void Cerrar();
    void CobroMueble(int i);

    // The change after `now`: today's 12:00, or tomorrow's 00:00 once noon has passed.
    static DateTime SiguienteCambio(DateTime now);
    // The first change time of a new shop: today's 12:00 up to hour 11, else tomorrow's 00:00.
    static DateTime PrimerCambio(DateTime now);
    // A saved "type-class" offer, or nothing unless it is two whole numbers.
    static std::optional<Oferta> LeerOferta(const std::string& text);

    void Reflect(Reflector& r) override;

private:
    void SortearOferta(int i);
    void SortearTodas();
    void Mostrar();
    bool Valida(const Oferta& o) const;
    void ReiniciarCambio(int segundos);
    int SegundosHastaTarget() const;
    Routine Cambio(int segundos);
    Routine Contador();

    RoutineHandle cambio_, contador_;
    bool abierta_ = false;  // the countdown runs
};

}  // namespace nebula
