#include "guests/Servicios.h"

#include "areas/GestorHabitaciones.h"
#include "core/GameObject.h"
#include "guests/GestorAscensor.h"
#include "guests/NPC.h"
#include "platform/Log.h"

namespace nebula::servicios {
namespace {

// Said once per missing service, so a long run does not fill the log.
void FaltaUnaVez(bool& dicho, const char* que) {
    if (dicho) return;
    dicho = true;
    Log::Warn(std::string("the hotel has no ") + que + " yet; guests go on without it");
}

}  // namespace

// The restaurant's and spa's service sides, the progress bars, the reactions, the gold pop-ups and the
// laundry robots are not in the scene yet: their places read as none free, so no guest is sent there.
bool MesaLibre() { return false; }
int BuscarMesa() { return -1; }
GameObject* EntradaRestaurante(int) { return nullptr; }
bool CocineroLibre() { return false; }
void PedirComida(int) {}
float TiempoCocina() { return 0; }

bool SpaLibre() { return false; }
int BuscarDisponibleSpa() { return -1; }
GameObject* PuestoSpa(int) { return nullptr; }
GameObject* PlazaPiscina(int) { return nullptr; }
void EntrarPiscina(NPC&) {}
void EsperarSpa(NPC&) {}

int TomarBarra(Vec3, float) { return 0; }
void DevolverBarra(int) {}

void Feliz(NPC&) {}
void Enfado(NPC&) {}
void QuitarReaccion(NPC&) {}
void Moneda(Vec3) {}

// Without robots a room would stay dirty for ever; it is let again at once.
void Ensuciar(int habitacion) {
    static bool dicho = false;
    FaltaUnaVez(dicho, "laundry robots");
    GestorHabitaciones* h = GestorHabitaciones::Inst;
    if (!h) return;
    h->HabitacionLibre.push_back(habitacion);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(0);
}

}  // namespace nebula::servicios
