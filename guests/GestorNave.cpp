/*
 * Turns counts of upgrade levels into completion ratios, a star rating, bounds for the wait
 * between ships, and the icons and bar that show the rating. Registration only changes the counts;
 * the first rating is worked out a frame after Start, and SubirNiveles works it out again on each
 * call. Awake sets the bar's line first, because the rating step reads its slope.
 */
#include "guests/GestorNave.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "guests/GestorAscensor.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorNave, Inst)

namespace {
// An area that reports no steps has nothing to complete; count it as not started rather than divide by 0.
float Quotient(int done, int total) { return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f; }
}  // namespace

void GestorNave::Awake() { CalcularEquacion(); }

void GestorNave::Start() { StartCoroutine(CalcularTrasUnFrame()); }

Routine GestorNave::CalcularTrasUnFrame() {
    co_await NextFrame();
    CalcularEstrellasFlujo();
    // A returning player's ships come at once; a new game's first ship is landed by the tutorial.
    if (WroldTimeAPI::Inst && WroldTimeAPI::Inst->Primero == 1 && !Naves)
        Naves = StartCoroutine(Temporizador(engine().random.Range(TiempoSpawn.x, TiempoSpawn.y)));
}

void GestorNave::CalcularEquacion() {
    x1 = 0;
    y1 = 9.1f;
    x2 = 1;
    y2 = 91.5f;
    m = (y2 - y1) / (x2 - x1);
}

// Everything but the spa and restaurant ratios follows from the hotel ratio. With 12 of 20 levels
// it is 0.6: 3.4 stars and a wait between 9.2 and 16.8 seconds.
void GestorNave::CalcularEstrellasFlujo() {
    ProductoSpa = Quotient(NivelSpa, MaxSpa);
    ProductoHotel = Quotient(NivelActual, NumeroMaxMejoras);
    ProductoRest = Quotient(NivelRest, MaxRest);
    if (GestorAscensor::Inst) GestorAscensor::Inst->ColocarPorcentaje();

    const float p = ProductoHotel;
    TiempoSpawn.y = 30 - 22 * p;
    Estrellas = 1 + 4 * p;
    TiempoSpawn.x = 20 - 18 * p;

    // Capped at 4 because the fifth star has no icon; 3.4 stars light three.
    const int full = static_cast<int>(std::clamp(Estrellas, 1.0f, 4.0f));
    for (size_t k = 0; k < EstrellasIm.size(); ++k)
        if (Image* im = EstrellasIm[k].get()) im->sprite = EstrellasSpr[static_cast<int>(k) < full ? 1 : 0];

    if (RectTransform* bar = SliderEstr.get()) {
        // The fraction sets the height: 0.4 gives 9.1 + 82.4 * 0.4, about 42. At exactly 5 the
        // fraction is 0, which would drop the bar to its lowest, so the full height is set
        // directly.
        const float frac = Estrellas - std::floor(Estrellas);
        bar->sizeDelta.y = Estrellas == 5 ? y2 : y1 + m * (frac - x1);
    }
}

// Adds to the totals, so a second call for the same area would count it twice.
void GestorNave::RegistrarNiveles(int niveles, int maximo) {
    NumeroMaxMejoras += maximo;
    NivelActual += niveles;
}

void GestorNave::RegistrarServicio(Servicio s, int niveles, int peldanos) {
    if (s == Servicio::Restaurante) {
        MaxRest = peldanos;
        NivelRest = niveles;
    } else if (s == Servicio::Spa) {
        MaxSpa = peldanos;
        NivelSpa = niveles;
    }
}

// `n` is an increase, while `nivelesServicio` replaces the service's count; naming a service
// without passing it resets that count to 0.
void GestorNave::SubirNiveles(int n, Servicio s, int nivelesServicio) {
    NivelActual += n;
    NivelesComprados += n;
    if (s == Servicio::Restaurante) NivelRest = nivelesServicio;
    else if (s == Servicio::Spa) NivelSpa = nivelesServicio;
    CalcularEstrellasFlujo();
}

void GestorNave::Reflect(Reflector& r) {
    r.Field("MaxSpa", MaxSpa);
    r.Field("MaxRest", MaxRest);
    r.Field("NumeroMaxMejoras", NumeroMaxMejoras);
    r.Field("NivelActual", NivelActual);
    r.Field("NivelRest", NivelRest);
    r.Field("NivelSpa", NivelSpa);
    r.Field("ProductoHotel", ProductoHotel);
    r.Field("ProductoRest", ProductoRest);
    r.Field("ProductoSpa", ProductoSpa);
    r.Field("m", m);
    r.Field("x1", x1);
    r.Field("x2", x2);
    r.Field("y1", y1);
    r.Field("y2", y2);
    r.Field("Estrellas", Estrellas);
    r.Field("TiempoSpawn", TiempoSpawn);
    r.Field("EstrellasIm", EstrellasIm);
    r.Field("EstrellasSpr", EstrellasSpr);
    r.Field("SliderEstr", SliderEstr);
    r.Field("Comenzado", Comenzado);
    r.Method("CalcularEquacion", [this] { CalcularEquacion(); });
    r.Method("CalcularEstrellasFlujo", [this] { CalcularEstrellasFlujo(); });
    r.Method("Comenzar", [this] { Comenzar(); });
    ReflectNaves(r);
}

}  // namespace nebula
