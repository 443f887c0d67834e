#pragma once
// A furniture type; its index is the room slot that holds it (type 0, the bed, in slot 0).
#include <string>
#include <vector>

#include "core/Reflect.h"
#include "inventory/ClaseMueble.h"

namespace nebula {

struct TiposMueble {
    std::string NombreMueble;
    float Tiempo = 0;  // seconds a guest uses a piece of this type, before the class's factor
    std::vector<ClaseMueble> ListaClaseMueble;

    void Reflect(Reflector& r) {
        r.Field("NombreMueble", NombreMueble);
        r.Field("Tiempo", Tiempo);
        r.Field("ListaClaseMueble", ListaClaseMueble);
    }
};

}  // namespace nebula
