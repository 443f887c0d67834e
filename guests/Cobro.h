#pragma once
// A guest's payment for a service: the price times the income multiplier, added to the gold within the
// office's cap (Inventario.SumarDinero saves it), a coin pop-up at the payer, and the hotel's own tally of
// what was paid, kept apart from the gold so the books can be checked against it.
#include "core/Math.h"
#include "inventory/Inventario.h"

namespace nebula::cobro {

// The income multiplier on guests' payments: the advert manager's x2; 1 in a game without one.
float Multiplicador();

// Pays `precio` × the multiplier for the service `fuente` names; returns the amount paid.
float Cobrar(float precio, Vec3 donde, Fuente fuente);

// Everything paid since the last Reiniciar, and how many payments.
double Total();
long Pagos();
void Reiniciar();

#ifdef NEBULA_TEST_SWITCHES
// Test builds only: the `n`th payment from now pays one gold more (0: none), a deliberately changed
// game. NEBULA_TEST_ALTER_PAYMENT=N in the environment does the same from the start of the process.
void AlterarPagoParaPruebas(long n);
#endif

}  // namespace nebula::cobro
