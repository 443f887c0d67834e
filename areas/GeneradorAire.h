#pragma once
// The four air generators: each built generator gives breathable-air capacity, which every landing
// ship takes a unit of. Generator 0 comes with the hotel; the build button adds generators 1, 2 and
// 3 in turn (AnadirGen), and each built generator climbs its own ladder (Mejora). Level 0 means not
// built; level L pays rung L and shows the model of rung L − 1.
#include <optional>
#include <vector>

#include "areas/AreaMejorable.h"
#include "core/Singleton.h"
#include "presentation/SoundIds.h"

namespace nebula {

class Text;

class GeneradorAire final : public Singleton<GeneradorAire>, public AreaMejorable {
    NEBULA_COMPONENT(GeneradorAire)
public:
    static constexpr int kGeneradores = 4;

    GeneradorAire() : AreaMejorable("GeneradorAire") {}

    std::vector<int> AporteO2;   // capacity a generator gives, by level − 1
    std::vector<int> OroAnadir;  // price of building generators 1, 2, 3
    int CapacidadO2 = 0;         // free capacity now
    int MaxO2 = 0;               // total capacity
    int CualMejorar = 0;         // the last built generator while some remain to be built
    int CantidadGente = 0;       // guests inside the air-supplied zone now
    Text* TextPan = nullptr;     // "guests/capacity"
    Ref<GameObject> Alerta, Exclamacion, O2;  // full and normal indicators

    void Awake() override;
    void Start() override;

    // Builds the next generator.
    void AnadirGen();
    // One instalment or the final payment of built generator i.
    void Mejora(int i);
    void Comprar(int i) override { Mejora(i); }
    // The price of the next generator to build; nothing once every one is built.
    std::optional<float> PrecioGenerador() const;
    void ActualizarMenu() override;
    // Redraws the air label: orange with the alerts when the zone is full, teal otherwise.
    void CheckPantalla();

    int NivelMaximo(int i) const override;
    // An unbuilt generator (level 0) is built by AnadirGen, not bought on its ladder.
    int RungPrecio(int L) const override { return L >= 1 ? L : -1; }
    int RungModelo(int L) const override { return L - 1; }

    void Reflect(Reflector& r) override;

protected:
    void AlSubirNivel(int i, int L) override;

private:
    void PonerBotonAnadir();
};

}  // namespace nebula
