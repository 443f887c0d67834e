#pragma once
// The complete hotel at its busiest, shared by the drawn benchmarks: a ship every half second until
// every parking place or air unit is in use, then three seconds more so the last guests are walking.
#include <string>

#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "driver/HotelCompleto.h"
#include "guests/GestorNave.h"

namespace nebula::bench {

// Empty when the hotel filled up, else what went wrong.
inline std::string LlenarHotel(test::PartidaHeadless& p) {
    bool lleno = false;
    for (int f = 0; f < 600 * 60 && !lleno; ++f) {
        if (f % 30 == 0) GestorNave::Inst->HacerAnimacionDespegar();
        p.Paso();
        lleno = Jardin::Inst->PlazasParking <= 0 || GeneradorAire::Inst->CapacidadO2 <= 0;
    }
    for (int k = 0; k < 180; ++k) p.Paso();
    return lleno ? std::string() : std::string("the complete hotel did not fill up");
}

}  // namespace nebula::bench
