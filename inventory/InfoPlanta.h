#pragma once
// A plant type: how it grows, what the wood machine makes of it, and the seeds in stock.
#include <string>
#include <vector>

#include "core/Prefab.h"
#include "core/Reflect.h"

namespace nebula {

struct InfoPlanta {
    int SegundosTotal = 0;               // growing time
    std::vector<const Prefab*> Modelos;  // stage models, first just planted, last ripe
    int Material = 0;                    // wood from one plant
    int CantidadInventarioSemillas = 0;  // seeds in stock
    int TiempoProcesar = 0;              // seconds the wood machine takes per plant
    int Planeta = 0;                     // planet of origin

    void Reflect(Reflector& r) {
        r.Field("SegundosTotal", SegundosTotal);
        r.Property("Modelos", [this] {
            std::vector<std::string> names;
            for (auto* m : Modelos) names.push_back(m ? m->name : "");
            return names;
        });
        r.Field("Material", Material);
        r.Field("CantidadInventarioSemillas", CantidadInventarioSemillas);
        r.Field("TiempoProcesar", TiempoProcesar);
        r.Field("Planeta", Planeta);
    }
};

}  // namespace nebula
