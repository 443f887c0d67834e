#include "guests/Cobro.h"

#include "guests/Servicios.h"
#include "inventory/Inventario.h"
#include "rewards/GestorADS.h"

namespace nebula::cobro {
namespace {
double total = 0;
long pagos = 0;
}  // namespace

float Multiplicador() { return GestorADS::Inst ? static_cast<float>(GestorADS::Inst->x2) : 1.0f; }

float Cobrar(float precio, Vec3 donde) {
    const float oro = precio * Multiplicador();
    total += oro;
    ++pagos;
    if (Inventario::Inst) Inventario::Inst->SumarDinero(oro, Fuente::Huespedes);
    servicios::Moneda(donde);
    return oro;
}

double Total() { return total; }
long Pagos() { return pagos; }
void Reiniciar() {
    total = 0;
    pagos = 0;
}

}  // namespace nebula::cobro
