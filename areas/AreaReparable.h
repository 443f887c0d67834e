#pragma once
// An upgrade ladder that starts out of service: the restaurant and the spa. Level 0 of every element is
// "broken"; one repair sets every element to level 1 at once, and from then on level L shows and pays
// with rung L − 1. The repair step is shared; an area adds what its repaired state looks like.
#include <string_view>

#include "areas/AreaMejorable.h"

namespace nebula {

class AreaReparable : public AreaMejorable {
public:
    using AreaMejorable::AreaMejorable;

    int PrecioReparar = 0;  // gold of the repair

    bool EnServicio() const { return !NivelAreas.empty() && NivelAreas[0] > 0; }
    // Pays the repair and puts every element at level 1; refused while the gold is short.
    void Reparar();

    int NivelMinimo(int) const override { return 0; }
    int NivelMaximo(int i) const override { return static_cast<int>(areas[static_cast<size_t>(i)].mejoras.size()); }
    int RungPrecio(int L) const override { return L - 1; }
    int RungModelo(int L) const override { return L - 1; }
    int NivelMostrado(int L) const override { return L; }

protected:
    // After CargarNiveles: element 0 says whether the area is in service. The elements are repaired
    // together, so in a repaired area a saved level 0 reads as 1 (logged; the store keeps what it has).
    bool LeerReparado(std::string_view nombre);
    // The area's state at its current levels: models, prices, spots.
    virtual void EstadoDelNivel() = 0;
    // The elevator's waiting list that a freed place of this area ends.
    virtual int EsperaAscensor() const = 0;
    // The area's own part of the repair, before the levels change and after the sound.
    virtual void AntesDeReparar() {}
    virtual void TrasReparar() {}
};

}  // namespace nebula
