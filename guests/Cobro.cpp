#include "guests/Cobro.h"

#ifdef NEBULA_TEST_SWITCHES
#include <cstdlib>
#endif

#include "guests/Servicios.h"
#include "inventory/Inventario.h"
#include "rewards/GestorADS.h"

namespace nebula::cobro {
namespace {
double total = 0;
long pagos = 0;

#ifdef NEBULA_TEST_SWITCHES
// Test builds only: NEBULA_TEST_ALTER_PAYMENT=N makes the Nth payment of the process one gold
// more, a deliberately changed game for the tests that show a replay catches one.
long alterada = -1;
long delProceso = 0;
float Alterar(float oro) {
    if (alterada < 0) {
        const char* v = std::getenv("NEBULA_TEST_ALTER_PAYMENT");
        alterada = v ? std::atol(v) : 0;
    }
    return ++delProceso == alterada ? oro + 1 : oro;
}
#else
float Alterar(float oro) { return oro; }
#endif
}  // namespace

#ifdef NEBULA_TEST_SWITCHES
void AlterarPagoParaPruebas(long n) {
    alterada = n;
    delProceso = 0;
}
#endif

float Multiplicador() { return GestorADS::Inst ? static_cast<float>(GestorADS::Inst->x2) : 1.0f; }

float Cobrar(float precio, Vec3 donde, Fuente fuente) {
    const float oro = Alterar(precio * Multiplicador());
    total += oro;
    ++pagos;
    if (Inventario::Inst) Inventario::Inst->SumarDinero(oro, fuente);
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
