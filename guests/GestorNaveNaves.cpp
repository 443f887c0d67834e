// The ship side of GestorNave: the spawn timer, landings and take-offs, and the queue of movements that
// wait while the spaceport animation plays. Each landed ship holds one parking place and one unit of
// breathable air until its guest has left and it has taken off.
#include <algorithm>

#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"

namespace nebula {

int GestorNave::Aterrizar() const { return animNaves ? animNaves->GetInteger("Aterrizar") : 0; }

void GestorNave::PonerAterrizar(int v) {
    if (animNaves) animNaves->SetInteger("Aterrizar", v);
}

void GestorNave::MostrarNave(int n) {
    if (!PadreNaves || n < 0 || static_cast<size_t>(n) >= PadreNaves->children().size()) return;
    Nave = PadreNaves->children()[static_cast<size_t>(n)];
    Nave->SetActive(true);
}

void GestorNave::Comenzar() {
    ++Comenzado;
    const Jardin* jardin = Jardin::Inst;
    const GeneradorAire* aire = GeneradorAire::Inst;
    if (!jardin || jardin->PlazasParking <= 0 || !aire || aire->CapacidadO2 <= 0) return;
    if (Naves) return;
    if (std::find(Acumulado.begin(), Acumulado.end(), uint8_t{1}) != Acumulado.end()) return;
    Naves = StartCoroutine(Temporizador(engine().random.Range(TiempoSpawn.x, TiempoSpawn.y)));
}

Routine GestorNave::Temporizador(float segundos) {
    co_await Seconds(segundos);
    Naves.Clear();
    if (Aterrizar() != 0) Acumulado.push_back(1);
    else HacerAnimacionDespegar();
}

void GestorNave::HacerAnimacionDespegar() {
    if (Jardin::Inst) --Jardin::Inst->PlazasParking;
    if (GeneradorAire::Inst) --GeneradorAire::Inst->CapacidadO2;
    PonerAterrizar(1);
    const int modelos = PadreNaves ? static_cast<int>(PadreNaves->children().size()) : 0;
    const int n = modelos > 0 ? engine().random.Range(0, modelos) : 0;
    MostrarNave(n);
    ++Aterrizajes;
    StartCoroutine(AparecerTras(n));
    Comenzar();
}

Routine GestorNave::AparecerTras(int nave) {
    co_await Seconds(TiempoIrse);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AparecerNPC(nave);
}

void GestorNave::LLegarNpcDirecto() { HacerAnimacionDespegar(); }

void GestorNave::DespegarNave(int nave) { StartCoroutine(DespegarTras(nave)); }

Routine GestorNave::DespegarTras(int nave) {
    co_await Seconds(TiempoIrse);
    if (Aterrizar() != 0) {
        Acumulado.push_back(0);
        NaveIrse.push_back(nave);
    } else {
        MostrarNave(nave);
        PonerAterrizar(-1);
    }
}

void GestorNave::ComprobarAnim() { StartCoroutine(ServirCola()); }

Routine GestorNave::ServirCola() {
    co_await Seconds(1);
    // A movement started meanwhile (a take-off that found the spaceport idle) ends with its own call
    // here; serving now would play two movements as one and lose the second's effects.
    if (Acumulado.empty() || Aterrizar() != 0) co_return;
    const uint8_t siguiente = Acumulado.front();
    Acumulado.erase(Acumulado.begin());
    if (siguiente == 1) {
        HacerAnimacionDespegar();
    } else if (!NaveIrse.empty()) {
        const int nave = NaveIrse.front();
        NaveIrse.erase(NaveIrse.begin());
        MostrarNave(nave);
        PonerAterrizar(-1);
    }
}

void GestorNave::ReflectNaves(Reflector& r) {
    r.Field("Acumulado", Acumulado);
    r.Field("Nave", Nave);
    r.Field("NaveIrse", NaveIrse);
    r.Property("TiempoIrse", [] { return TiempoIrse; });
    r.Field("animNaves", animNaves);
    r.Property("Naves", [this] { return static_cast<bool>(Naves); });
    r.Field("PadreNaves", PadreNaves);
    r.Field("Aterrizajes", Aterrizajes);
    r.Method("HacerAnimacionDespegar", [this] { HacerAnimacionDespegar(); });
    r.Method("LLegarNpcDirecto", [this] { LLegarNpcDirecto(); });
    r.Method("DespegarNave", [this](int n) { DespegarNave(n); });
    r.Method("ComprobarAnim", [this] { ComprobarAnim(); });
}

}  // namespace nebula
