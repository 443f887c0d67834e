#pragma once
// One class of a furniture type: its stock, prices, effect on a stay and its look.
#include <string>

#include "core/Prefab.h"
#include "core/Reflect.h"

namespace nebula {

struct ClaseMueble {
    int CantidadInventario = 0;  // pieces in stock and not placed in a room
    int PrecioGemas = 0;         // shop price
    float AportacionOro = 0;     // gold added to a room's price per stay (×6 once at start)
    std::string Imagen2D;        // sprite
    const Prefab* ObjetoMueble = nullptr;
    float ReduccionTiempo = 1;  // factor on the type's Tiempo

    void Reflect(Reflector& r) {
        r.Field("CantidadInventario", CantidadInventario);
        r.Field("PrecioGemas", PrecioGemas);
        r.Field("AportacionOro", AportacionOro);
        r.Field("Imagen2D", Imagen2D);
        r.Property("ObjetoMueble", [this] { return ObjetoMueble ? ObjetoMueble->name : std::string(); });
        r.Field("ReduccionTiempo", ReduccionTiempo);
    }
};

}  // namespace nebula
