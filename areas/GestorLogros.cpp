#include "areas/GestorLogros.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorLogros, Inst)

void GestorLogros::CheckLogro(int inicio, int numero, int area) {
    ++Llamadas;
    UltimoInicio = inicio;
    UltimoNumero = numero;
    UltimaArea = area;
}

void GestorLogros::Reflect(Reflector& r) {
    r.Field("Llamadas", Llamadas);
    r.Field("UltimoInicio", UltimoInicio);
    r.Field("UltimoNumero", UltimoNumero);
    r.Field("UltimaArea", UltimaArea);
    r.Method("CheckLogro", [this](int inicio, int numero, int area) { CheckLogro(inicio, numero, area); });
}

}  // namespace nebula
