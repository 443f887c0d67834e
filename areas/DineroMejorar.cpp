/*
 * Computes upgrade prices and writes them into the ladders and rooms, replacing the gold they
 * held. The constructor builds three growth curves; at the end of the first frame Calcular scales
 * a curve to each table's budget, splits each ladder rung's gold into instalments and a final
 * payment, and sets minerals on a rising line. Rooms and generators are priced from one of the
 * same curves, without the mineral step. Hand-set corrections come last because they adjust the
 * minerals just written.
 */
#include "areas/DineroMejorar.h"

#include <array>
#include <cmath>
#include <string>

#include "areas/AreaMejorable.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Mejora.h"
#include "inventory/Inventario.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(DineroMejorar, Inst)

namespace {

constexpr int kValorMedio = 140000;
constexpr int kRungsHab = 7;
constexpr std::array<float, 7> kPresupuestoHab{950, 2450, 4950, 8950, 18950, 33950, 43950};
constexpr float kPresupuestoHabResto = 55950;
constexpr std::array<float, 3> kPresupuestoGen{4000, 10000, 20000};
constexpr float kPresupuestoGenResto = 42200;

// The areas in the order the equation prices them.
constexpr std::array<std::string_view, 9> kOrden{"Recibidor", "Restaurante", "Jardin",     "Oficina",    "Spa",
                                                 "Lavanderia", "Naves",       "Almacen", "Invernadero"};

// Adds the first n entries, or all of them if X is shorter.
float Suma(const std::vector<float>& X, size_t n) {
    float s = 0;
    for (size_t k = 0; k < n && k < X.size(); ++k) s += X[k];
    return s;
}

}  // namespace

DineroMejorar::DineroMejorar() {
    ValorMedio = kValorMedio;
    RestaNorm = NumAltoNorm - NumBajoNorm;
    RestaEsp = NumAltoEsp - NumBajoEsp;
    ResultadoEcuacion.resize(NumMax);
    ResultadoEcHab.resize(NumMax);
    ResultadoEcSpa.resize(NumMax);
    // Only the shape of each curve matters, since every use divides by its sum. The spa curve
    // grows about linearly, the room curve with the square and the general one with the power 2.5.
    // The first entries are about 2.24, 4.12 and 13.16.
    for (int k = 0; k < NumMax; ++k) {
        const float a = static_cast<float>(k + 1);
        const float dos = 2.0f * static_cast<float>(k) + 2.0f;
        const float w = 2.8f * a;
        ResultadoEcSpa[static_cast<size_t>(k)] = std::sqrt(dos * dos + a);
        ResultadoEcuacion[static_cast<size_t>(k)] = std::sqrt(a + w * w * w * w * w);
        ResultadoEcHab[static_cast<size_t>(k)] = std::sqrt(dos * dos * dos * dos + a);
    }
}

void DineroMejorar::Start() {
    StartCoroutine(Operacion());
}

Routine DineroMejorar::Operacion() {
    co_await EndOfFrame();  // every area and room has loaded its levels by then
    Calcular();
}

void DineroMejorar::PonerOro(AreaMejora& t, float B, const std::vector<float>& X) {
    const size_t N = std::min(t.mejoras.size(), X.size());
    // Scales the curve so the N rungs together cost B. With curve values 1 and 3 and a budget of
    // 400, the factor is 100 and the rungs cost 100 and 300.
    const float factor = B / Suma(X, N);
    Resultado.assign(N, 0);
    for (size_t i = 0; i < N; ++i) {
        Resultado[i] = factor * X[i];
        const int pagos = static_cast<int>(i) + 5;
        const float avg = Resultado[i] / static_cast<float>(pagos);
        // Payments rise in steps of 2% around the average. Rung 0 has five payments, so b0 is 4
        // and they are 96, 98, 100, 102 and 104%: a price of 1000 gives 192, 196, 200, 204 and 208
        // before DevolverValor. With an even count the average is slightly lower: six payments run
        // from 94 to 104%, a mean of 99%.
        const int b0 = 2 * (pagos / 2);
        auto pago = [&](int j) {
            return Inventario::DevolverValor(static_cast<float>(100 - b0 + 2 * j) / 100.0f * avg);
        };
        Mejora& m = t.mejoras[i];
        // Holds one entry fewer than pagos, because the last payment goes into Oro. Rung 0 thus
        // has four instalments and each later rung one more.
        m.OroFases.assign(i + 4, 0);
        for (int j = 0; j < pagos - 1; ++j) m.OroFases[static_cast<size_t>(j)] = pago(j);
        m.Oro = pago(pagos - 1);
    }
}

void DineroMejorar::PonerMinerales(AreaMejora& t, bool spa) const {
    const int N = static_cast<int>(t.mejoras.size());
    // The rung where the mineral line reaches its upper values: the last one for the spa, the last
    // but one elsewhere, so other ladders end one step above them.
    int a = spa ? N - 1 : N - 2;
    // Both lines below divide by a, so a ladder with too few rungs uses 1 instead of zero or a
    // negative number.
    if (a <= 0) {
        Log::Error("upgrade table \"" + t.nombreArea + "\" has too few rungs for the mineral rule; priced as if it had enough");
        a = 1;
    }
    const float fa = static_cast<float>(a);
    for (int i = 0; i < N; ++i) {
        const float fi = static_cast<float>(i);
        // The result is always even, and the second mineral takes the odd number after it. With
        // six rungs outside the spa, a is 4 and m runs 0, 2, 4, 6, 8, 10. With a at 8, rung 1
        // gives 0.5, which rounds to 0, and rung 3 gives 1.5, which rounds to 2 and makes m 4.
        const float m = 2.0f * std::nearbyint(4.0f / fa * fi);  // halves to even
        Mejora& r = t.mejoras[static_cast<size_t>(i)];
        // The whole list is replaced, so whatever minerals the rung had are lost. The amounts
        // start at the low bound on rung 0 and are cut to whole numbers.
        r.Mineral = {Vec2{m, std::trunc(static_cast<float>(RestaNorm) / fa * fi + NumBajoNorm)},
                     Vec2{m + 1, std::trunc(static_cast<float>(RestaEsp) / fa * fi + NumBajoEsp)}};
        r.Vegetales.clear();
    }
}

void DineroMejorar::PonerTabla(AreaMejora& t, float B, bool spa) {
    // The spa flag must reach both steps: it picks the curve here and the end of the mineral line
    // below.
    PonerOro(t, B, spa ? ResultadoEcSpa : ResultadoEcuacion);
    PonerMinerales(t, spa);
}

void DineroMejorar::PonerHab(Habitacion& h, int posicion) const {
    // Positions from 7 on, and negative ones, share the fallback budget.
    const float T = posicion >= 0 && static_cast<size_t>(posicion) < kPresupuestoHab.size()
                        ? kPresupuestoHab[static_cast<size_t>(posicion)]
                        : kPresupuestoHabResto;
    // Divides by the sum of exactly the seven entries used, so NumMax must be at least 7. Position
    // 0 has 950 to spread, which gives about 7 for the first step and 332 for the last before
    // DevolverValor.
    const float factor = T / Suma(ResultadoEcHab, kRungsHab);
    h.PreciosMejora.assign(kRungsHab, 0);
    for (size_t i = 0; i < kRungsHab; ++i) h.PreciosMejora[i] = Inventario::DevolverValor(factor * ResultadoEcHab[i]);
}

void DineroMejorar::PonerGen(AreaMejora& t, int generador) {
    const float B = generador >= 0 && static_cast<size_t>(generador) < kPresupuestoGen.size()
                        ? kPresupuestoGen[static_cast<size_t>(generador)]
                        : kPresupuestoGenResto;
    // Sets gold only, on the room curve, so the generators keep the minerals and plants their
    // rungs already have.
    PonerOro(t, B, ResultadoEcHab);
}

float DineroMejorar::Presupuesto(std::string_view word, int e) const {
    const float V = static_cast<float>(ValorMedio);
    if (word == "Recibidor") {
        // Integer division: 140000 / 6 gives 23333. The next two cut the fraction off in float and
        // give 23217 and 31111.
        if (e == 1) return static_cast<float>(ValorMedio / 6);
        if (e == 2) return std::trunc(static_cast<float>(ValorMedio) / 6.03f);
        if (e == 3) return std::trunc(static_cast<float>(ValorMedio) / 4.5f);
        return V;
    }
    if (word == "Restaurante") return e == 0 ? V * 0.99854f : e == 3 ? V * 1.025412f : V;
    if (word == "Oficina") return e == 0 ? V * 1.01161f : V * 0.99547f;
    // Fixed amounts, so changing ValorMedio does not move the spa's prices.
    if (word == "Spa") return e == 0 ? 68915.0f : e == 2 ? 70879.2f : 70000.0f;
    if (word == "Lavanderia") return e == 0 ? V * 1.0081451f : e == 1 ? V * 0.98454f : V;
    if (word == "Naves") return e == 0 ? V * 0.98899f : e == 1 ? V * 1.0099454f : V;
    if (word == "Almacen") return V * 1.00416f;
    if (word == "Invernadero") return e == 0 ? V * 1.015438f : e == 1 ? V * 1.0099454f : V * 0.987546f;
    return V;  // the garden, and any area not listed
}

void DineroMejorar::Calcular() {
    for (std::string_view word : kOrden) {
        AreaMejorable* area = AreaMejorable::Buscar(word);
        // An area absent from the scene is skipped and the rest are still priced.
        if (!area) continue;
        for (size_t e = 0; e < area->areas.size(); ++e)
            PonerTabla(area->areas[e], Presupuesto(word, static_cast<int>(e)), word == "Spa");
    }
    if (GestorHabitaciones::Inst) {
        auto& rooms = GestorHabitaciones::Inst->ListaHabitaciones;
        for (size_t r = 0; r < rooms.size(); ++r)
            if (rooms[r]) PonerHab(*rooms[r], static_cast<int>(r));
    }
    if (AreaMejorable* gen = AreaMejorable::Buscar("GeneradorAire"))
        for (size_t g = 0; g < gen->areas.size(); ++g) PonerGen(gen->areas[g], static_cast<int>(g));
    // Must follow the pricing loop, which rebuilds the minerals. That also makes Calcular
    // repeatable, while running Correcciones twice on its own would subtract its reductions twice.
    Correcciones();
}

void DineroMejorar::Correcciones() {
    auto rung = [](std::string_view word, size_t e, size_t k) -> Mejora* {
        AreaMejorable* a = AreaMejorable::Buscar(word);
        if (!a || e >= a->areas.size() || k >= a->areas[e].mejoras.size()) return nullptr;
        Mejora& m = a->areas[e].mejoras[k];
        // The corrections write to entries 0 and 1, so a rung with fewer than two minerals counts
        // as absent, like an unknown area or index.
        return m.Mineral.size() >= 2 ? &m : nullptr;
    };
    if (Mejora* m = rung("Almacen", 0, 5)) m->Mineral = {Vec2{8, 55}, Vec2{9, 20}};
    if (Mejora* m = rung("Recibidor", 3, 1)) {
        m->Mineral[0].x = 2;
        m->Mineral[1].x = 3;
    }
    if (Mejora* m = rung("Recibidor", 3, 2)) m->Mineral = {Vec2{4, 45}, Vec2{5, 16}};
    if (Mejora* m = rung("Naves", 0, 2)) {
        // Taking 2 from both keeps the even and odd pair together: on a six-rung ladder 4 and 5
        // become 2 and 3.
        m->Mineral[0].x -= 2;
        m->Mineral[1].x -= 2;
    }
    if (Mejora* m = rung("Naves", 0, 3)) {
        m->Mineral[0].y = 55;
        m->Mineral[0].x -= 2;
        m->Mineral[1].x -= 2;
        m->Mineral[1].y -= 5;
    }
}

void DineroMejorar::Reflect(Reflector& r) {
    r.Field("ResultadoEcuacion", ResultadoEcuacion);
    r.Field("ResultadoEcHab", ResultadoEcHab);
    r.Field("ResultadoEcSpa", ResultadoEcSpa);
    r.Field("Resultado", Resultado);
    // A new ValorMedio has no effect on prices until Calcular runs again.
    r.Field("ValorMedio", ValorMedio);
    r.Field("RestaNorm", RestaNorm);
    r.Field("RestaEsp", RestaEsp);
    r.Method("Calcular", [this] { Calcular(); });
}

}  // namespace nebula
