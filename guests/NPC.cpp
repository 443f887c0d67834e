/*
 * Moves a hotel guest through its visit by contacts and timed stays. The inherited route walking
 * reports route points and route ends, which set Destino; a trigger contact with Destino then
 * starts a stay or hands the guest to a service. The stays timed here are coroutines that stand
 * the guest up again, count the stay in Acciones and call ComprobarEstado, which picks the next
 * walk from Estado, Acciones and Vuelta. Alongside this, Pasar stamps each phase with a time
 * bound, and Update rescues or dismisses a guest that outlasts it. What has to be given back on an
 * early exit is worked out from the phase, the kind and the route, so these must still be intact
 * when DevolverSitio runs.
 */
#include "guests/NPC.h"

#include <cmath>

#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Recibidor.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/Cobro.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorMostrador.h"
#include "guests/GestorReacciones.h"
#include "guests/GestorRutas.h"
#include "guests/Interseccion.h"
#include "guests/Puerta.h"
#include "guests/Servicios.h"
#include "inventory/Inventario.h"

namespace nebula {
namespace {

constexpr int kProbFeliz = 20;      // percent: a happy bubble on good furniture
constexpr float kEsperaEnfado = 60;  // seconds a waiting guest sits before it is angry
constexpr float kMargenComida = 20;  // seconds beyond cooking time before a seated guest is angry
constexpr int kTipoMaquina = 4;      // lobby spot type of a vending machine
constexpr float kPasoCola = 5;       // seconds a line takes to move up one place, beyond the counter's time
constexpr float kSeMovio = 0.05f;    // metres a walk's target may move before the walker is sent again
constexpr double kSinContacto = 1;   // seconds on its target without the contact before it is given by hand

// Turns only the yaw, measured from +z towards +x: a target 3 metres along +x gives atan2(3, 0),
// which is 90 degrees. A target on practically the same ground spot has no direction, so the
// rotation is left alone.
void MirarA(GameObject& quien, const GameObject& objetivo) {
    const Vec3 a = quien.position(), b = objetivo.position();
    if (std::fabs(b.x - a.x) + std::fabs(b.z - a.z) < 1e-5f) return;
    Vec3 e = quien.eulerAngles();
    e.y = std::atan2(b.x - a.x, b.z - a.z) / kDegToRad;
    quien.SetEulerAngles(e);
}

// Built on first use, so it does not depend on the order in which file-level statics are
// initialised. Guests are appended as they are enabled, which keeps the one out longest at the
// front.
std::vector<NPC*>& Lista() {
    static std::vector<NPC*> activos;
    return activos;
}

// No static instance of its own: the driver reaches the guest that has been out longest.
const bool kRegistrado = [] {
    InstanceRegistry::Register("NPC", []() -> Component* { return Lista().empty() ? nullptr : Lista().front(); });
    return true;
}();

}  // namespace

const std::vector<NPC*>& NPC::Activos() { return Lista(); }

void NPC::OlvidarActivos() { Lista().clear(); }

void NPC::OnEnable() { Lista().push_back(this); }

// Erasing a pointer that is not in the list does nothing, so this and OnDestroy may both run for
// the same guest.
void NPC::OnDisable() { std::erase(Lista(), this); }

// A scene that unloads destroys its guests without switching them off first.
void NPC::OnDestroy() { std::erase(Lista(), this); }

// An animator or helmet already assigned is kept. A guest without children simply has no animator,
// and Pose allows for that.
void NPC::Awake() {
    Nav = gameObject().GetComponent<NavAgent>();
    if (!anim && !gameObject().children().empty()) anim = gameObject().children()[0]->GetComponent<Animator>();
    if (!Casco) Casco = gameObject().Find("Modelo/Casco");
}

GameObject* NPC::PuntoPuesto(int spot) {
    const Recibidor* rec = Recibidor::Inst;
    if (!rec || spot < 0 || static_cast<size_t>(spot) >= rec->Posiciones.size()) return nullptr;
    const Pos& p = rec->Posiciones[static_cast<size_t>(spot)];
    if (p.Posi.empty()) return nullptr;
    // The area level chooses the model and is clamped to the models the spot has: with three
    // models, level 1 gives index 1 and level 5 gives index 2. A type outside NivelAreas counts as
    // level 0.
    const int nivel = p.Tipo >= 0 && static_cast<size_t>(p.Tipo) < rec->NivelAreas.size()
                          ? rec->NivelAreas[static_cast<size_t>(p.Tipo)] : 0;
    const size_t k = static_cast<size_t>(std::clamp(nivel, 0, static_cast<int>(p.Posi.size()) - 1));
    return p.Posi[k].get();
}

::nebula::Habitacion* NPC::MiHabitacion() const {
    // Gives null when there is no room manager or the number is outside its list, so callers have
    // to test the result. The class name is written in full because the int member Habitacion
    // hides it inside NPC.
    const GestorHabitaciones* h = GestorHabitaciones::Inst;
    if (!h || Habitacion < 0 || static_cast<size_t>(Habitacion) >= h->ListaHabitaciones.size()) return nullptr;
    return h->ListaHabitaciones[static_cast<size_t>(Habitacion)];
}

void NPC::Pose(int pose) {
    if (anim) anim->SetInteger("Estado", pose);
}

// The route is dropped first, because while one is being followed Objetivo answers with its next
// point instead of Destino. A null point empties Destino and gives the agent no new order.
void NPC::IrA(GameObject* punto) {
    DejarRuta();
    Destino = punto;
    if (punto && Nav) Nav->SetDestination(punto->position());
}

void NPC::SeguirRuta() { SiguientePaso(); }

void NPC::Andar(const Recorrido& ruta) {
    Ruta = ruta;
    // Back to the start before the first step is asked for, so a position left by the previous
    // route is not applied to the new one.
    Posicion = 0;
    SeguirRuta();
}

Vec3 NPC::DestinoFinal() const { return Destino ? Destino->position() : gameObject().position(); }

// ---------------------------------------------------------------- route points

void NPC::AlTocarPunto(GameObject&) {
    // The helmet changes only at the airlock node. The flag is flipped before the count is
    // adjusted, so the sign follows the new state: a guest coming in goes from helmet on to off
    // and adds 1, one going out subtracts 1. Despedir relies on "helmet off" meaning that the
    // guest is in the air count.
    if (Posicion >= Ruta.size() || Ruta[Posicion] != GestorRutas::Nodos().Esclusa) return;
    GeneradorAire* aire = GeneradorAire::Inst;
    CascoPuesto = !CascoPuesto;
    if (Casco) Casco->SetActive(CascoPuesto);
    if (aire) {
        aire->CantidadGente += CascoPuesto ? -1 : 1;
        aire->CheckPantalla();
    }
}

void NPC::AlSalirDelOrigen() {
    // Room numbers double as node numbers in a route. Only a route that starts at the guest's own
    // room closes that door; the walk back to the room starts at a service node and leaves it
    // alone.
    if (Estado == kHabitacion && !Ruta.empty() && Ruta[0] == Habitacion)
        if (Puerta* p = Puerta::DeHabitacion(Habitacion)) p->CerrarInst();
}

void NPC::AlAcabarRuta(GameObject& ultimoPunto) {
    // A route to the room ends at its furniture, not at the intersection's own target. Habita is
    // cleared here so that the end of the next route is not taken for another arrival at the room.
    if (Habita) {
        if (Puerta* p = Puerta::DeHabitacion(Habitacion)) p->Abrir();
        Destino = ElegirMueble();
        Habita = false;
        return;
    }
    const uint8_t fin = Ruta.empty() ? 0 : Ruta.back();
    // Gives null if the last point has no parent or the parent has no Interseccion, and Destino is
    // then left empty.
    auto destinoDelDueno = [&]() -> GameObject* {
        GameObject* dueno = ultimoPunto.parent();
        const Interseccion* i = dueno ? dueno->GetComponent<Interseccion>() : nullptr;
        return i ? i->Destino.get() : nullptr;
    };
    // Reception is shared by the lobby spots, so a route ending there continues to the spot held
    // in Pos1. At the airlock the next target is left to the elevator's SacarPos. Other ends use
    // the target of the intersection itself.
    const NodosRuta& nodos = GestorRutas::Nodos();
    if (fin == nodos.Elevador) {
        if (GestorAscensor::Inst) GestorAscensor::Inst->BajarAscensor();
        Destino = destinoDelDueno();
    } else if (fin == nodos.Recepcion) {
        IrA(PuntoPuesto(Pos1));
    } else if (fin == nodos.Esclusa) {
        if (GestorAscensor::Inst) GestorAscensor::Inst->SacarPos(*this);
    } else {
        Destino = destinoDelDueno();
    }
}

// A furniture point by the room's level: the bed below level 3, then the chair too, from level 5 the sofa.
GameObject* NPC::ElegirMueble() {
    ::nebula::Habitacion* room = MiHabitacion();
    // The draw is doubled because bed, chair and sofa sit in slots 0, 2 and 4, the same numbers
    // OnTriggerEnter passes to UsarMueble. At level 4 there are two options, so the draw is 0 or 1
    // and the slot 0 or 2. Without a room the result is null.
    const int nivel = room ? room->NivelHabitacion : 0;
    const int opciones = nivel < 3 ? 1 : nivel < 5 ? 2 : 3;
    const size_t slot = static_cast<size_t>(2 * engine().random.Range(0, opciones));
    return room && slot < room->PosicionesMuebles.size() ? room->PosicionesMuebles[slot] : nullptr;
}

// ---------------------------------------------------------------- contacts

void NPC::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    // Handled before the tags and without returning: reaching the last point of a route can set
    // Destino, and the checks below must see that new target. They compare with Destino because a
    // guest also touches seats and furniture meant for others as it walks past.
    if (Parada && &o == Parada.get()) PuntoAlcanzado(o);
    const std::string& tag = o.tag;
    if (tag == "Asiento") {
        // A seat counts only once the restaurant's entrance has been passed. The anger timer
        // starts with the order: if the kitchen needs 30 seconds, the guest turns angry after 50.
        if (Restaurant && EsDestino(o)) {
            TomarAMano(o, kSentado, true);
            Restaurant = false;
            Pasar(Fase::EnMesa);
            servicios::PedirComida(Pos1);
            EmocionEnfado(servicios::TiempoCocina() + kMargenComida);
        }
    } else if (tag == "Cama") {
        if (EsDestino(o)) UsarMueble(o, 0);
    } else if (tag == "Silla") {
        if (EsDestino(o)) UsarMueble(o, 2);
    } else if (tag == "Sofa") {
        if (EsDestino(o)) UsarMueble(o, 4);
    } else if (tag == "Piscina") {
        if (EsDestino(o)) {
            // The place before the pool is saved first, as IrAntiguaPos returns the guest there.
            // The agent stays off during the bathing and is switched on again by IrAntiguaPos. If
            // no pool place is found, the guest stands where it is.
            PosicionAntigua = gameObject().position();
            RotacionAntigua = gameObject().eulerAngles();
            Destino = nullptr;
            servicios::EntrarPiscina(*this);
            if (Nav) Nav->SetEnabled(false);
            Pose(kDePie);
            if (GameObject* plaza = servicios::PlazaPiscina(Pos2)) {
                const Vec3 p = plaza->position();
                gameObject().SetPosition({p.x, gameObject().position().y, p.z});
                gameObject().SetEulerAngles(plaza->eulerAngles() + Vec3{0, 90, 0});
            }
        }
    } else if (tag == "SentadoSpa" || tag == "Tumbona") {
        if (EsDestino(o)) {
            // The spot's own object gives position and rotation; the object touched stands in when
            // there is none.
            GameObject* puesto = servicios::PuestoSpa(Pos1);
            TomarAMano(puesto ? *puesto : o, tag == "Tumbona" ? kTumbado : kSentado, false);
            servicios::EsperarSpa(*this);
        }
    } else if (tag == "Recibidor") {
        if (EsDestino(o)) TomarPuesto(o, kSentado);
    } else if (tag == "Expendedora") {
        if (EsDestino(o)) TomarPuesto(o, kDePie);
    } else if (tag == "Cola") {
        // Joining a line changes only the pose here; Destino and the phase stay as they are.
        if (EsDestino(o)) Pose(kDePie);
    }
}

// Position and rotation are saved before the guest is moved, and the agent is off while it is
// placed by hand. With `mirarHijo` the guest faces the seat's first child and the agent comes back
// on at once. Otherwise it takes the seat's rotation plus 90 degrees of yaw and the agent stays
// off until IrAntiguaPos. The guest keeps its own height in both cases.
void NPC::TomarAMano(GameObject& sitio, int pose, bool mirarHijo) {
    PosicionAntigua = gameObject().position();
    RotacionAntigua = gameObject().eulerAngles();
    Destino = nullptr;
    if (Nav) Nav->SetEnabled(false);
    Pose(pose);
    const Vec3 p = sitio.position();
    gameObject().SetPosition({p.x, gameObject().position().y, p.z});
    if (mirarHijo) {
        if (!sitio.children().empty()) MirarA(gameObject(), *sitio.children()[0]);
        if (Nav) Nav->SetEnabled(true);
    } else {
        gameObject().SetEulerAngles(sitio.eulerAngles() + Vec3{0, 90, 0});
    }
}

// Needs a stay that saved PosicionAntigua and RotacionAntigua. The half turn makes the guest face
// back the way it came: one that arrived with a yaw of 90 leaves with 270.
void NPC::IrAntiguaPos() {
    if (Nav) Nav->SetEnabled(false);
    gameObject().SetPosition(PosicionAntigua);
    gameObject().SetEulerAngles(RotacionAntigua + Vec3{0, 180, 0});
    if (Nav) Nav->SetEnabled(true);
    Pose(kAndando);
}

// ---------------------------------------------------------------- room stays

void NPC::UsarMueble(GameObject& mueble, int slot) {
    // Remembered so that IrAMueble can recognise the same piece on the next stay, when no new
    // contact would come.
    mueble_ = &mueble;
    PosicionAntigua = gameObject().position();
    RotacionAntigua = gameObject().eulerAngles();
    Destino = nullptr;
    const ::nebula::Habitacion* room = MiHabitacion();
    // The class of the piece in this slot, which decides its happy chance and its duration; 0 when
    // the room or the slot is unknown.
    const int clase = room && static_cast<size_t>(slot) < room->ListaMuebles.size() ? room->ListaMuebles[static_cast<size_t>(slot)] : 0;
    StopCoroutine(estancia_);
    estancia_ = StartCoroutine(Estancia(slot, clase, Habitacion));
    if (Nav) Nav->SetEnabled(false);
    const Vec3 p = mueble.position();
    const float y = gameObject().position().y;
    // Each slot needs its own placement: the bed lies 0.4 along x from its point with the body
    // tipped 90 degrees, the chair is 1 metre along x, and the sofa has no offset.
    if (slot == 0) {
        Pose(kTumbado);
        gameObject().SetPosition({p.x + 0.4f, y, p.z});
        gameObject().SetEulerAngles(mueble.eulerAngles() + Vec3{0, 0, 90});
    } else {
        Pose(kSentado);
        gameObject().SetPosition({slot == 2 ? p.x + 1.0f : p.x, y, p.z});
        if (!mueble.children().empty()) MirarA(gameObject(), *mueble.children()[0]);
    }
    if (Nav) Nav->SetEnabled(true);
}

Routine NPC::Estancia(int slot, int clase, int room) {
    if (Puerta* p = Puerta::DeHabitacion(room)) p->CerrarInst();
    const Inventario* inv = Inventario::Inst;
    bool feliz = false;
    // Draws 0 to 19 out of 0 to 99 pass, which makes 20 percent, and only for a class whose
    // TipoMueble is above 1.
    if (engine().random.Range(0, 100) < kProbFeliz && inv && static_cast<size_t>(clase) < inv->TipoMueble.size() &&
        inv->TipoMueble[static_cast<size_t>(clase)] > 1) {
        feliz = true;
        EmocionFeliz();
    }
    // The stay lasts the slot's base time multiplied by the class's factor: 10 seconds with a
    // factor of 0.8 gives 8. An unknown class keeps the base time, and an unknown slot falls back
    // to 1 second.
    float T = 1;
    if (inv && static_cast<size_t>(slot) < inv->ListaTiposMueble.size()) {
        const TiposMueble& t = inv->ListaTiposMueble[static_cast<size_t>(slot)];
        T = t.Tiempo * (static_cast<size_t>(clase) < t.ListaClaseMueble.size() ? t.ListaClaseMueble[static_cast<size_t>(clase)].ReduccionTiempo : 1);
    }
    const ::nebula::Habitacion* h = MiHabitacion();
    const Vec3 punto = h && static_cast<size_t>(slot) < h->PosicionesMuebles.size() && h->PosicionesMuebles[static_cast<size_t>(slot)]
                           ? h->PosicionesMuebles[static_cast<size_t>(slot)]->position() : gameObject().position();
    barra_ = servicios::TomarBarra(punto, T);
    // The bound is the stay's own length plus a margin, so a stay that ends normally is not cut by
    // Update.
    Pasar(Fase::EnHabitacion, T + fases::kMargen);
    co_await Seconds(T);
    servicios::DevolverBarra(barra_);
    barra_ = 0;
    if (feliz) servicios::QuitarReaccion(*this);
    // The handle is emptied before ComprobarEstado, which can start another stay at once through
    // IrAMueble. UsarMueble would otherwise stop the very coroutine that is calling it, and
    // clearing later would lose the new handle.
    estancia_.Clear();
    IrAntiguaPos();
    if (Puerta* p = Puerta::DeHabitacion(room)) p->Abrir();
    // Counted before ComprobarEstado, which chooses the next step by this number.
    ++Acciones;
    ComprobarEstado();
}

// ---------------------------------------------------------------- lobby spots

void NPC::TomarPuesto(GameObject& puesto, int pose) {
    TomarAMano(puesto, pose, false);
    // A waiting guest gets no timed stay and no progress bar: it sits until it is fetched, turns
    // angry or reaches the bound of its phase.
    if (puesto.tag == "Recibidor" && Estado == kEspera) {
        Pasar(Fase::Esperando);
        EmocionEnfado(kEsperaEnfado);
        return;
    }
    const Recibidor* rec = Recibidor::Inst;
    const int tipo = rec && Pos1 >= 0 && static_cast<size_t>(Pos1) < rec->Posiciones.size()
                         ? rec->Posiciones[static_cast<size_t>(Pos1)].Tipo : 1;
    StopCoroutine(estancia_);
    estancia_ = StartCoroutine(EstanciaPuesto(tipo));
}

Routine NPC::EstanciaPuesto(int tipoPuesto) {
    const Recibidor* rec = Recibidor::Inst;
    // Spot types count from 1 and the times from 0, so type 4 reads Time[3]. A type outside the
    // list gets 1 second.
    const float T = rec && tipoPuesto >= 1 && static_cast<size_t>(tipoPuesto) <= rec->Time.size()
                        ? rec->Time[static_cast<size_t>(tipoPuesto - 1)] : 1;
    GameObject* punto = PuntoPuesto(Pos1);
    const Vec3 donde = punto ? punto->position() : gameObject().position();
    barra_ = servicios::TomarBarra(donde, T);
    Pasar(Fase::EnPuesto, T + fases::kMargen);
    co_await Seconds(T);
    servicios::DevolverBarra(barra_);
    barra_ = 0;
    estancia_.Clear();
    if (tipoPuesto == kTipoMaquina && Recibidor::Inst) {
        cobro::Cobrar(Recibidor::Inst->PrecioMaquina, donde, Fuente::PagoMaquina);
    }
    IrAntiguaPos();
    // The spot is given back once the guest has stepped off it. There is no wait between here and
    // the phase change in ComprobarEstado, so a dismissal cannot come in between and return it
    // again.
    if (Recibidor::Inst) Recibidor::Inst->PosicionesDisponibles.push_back(Pos1);
    ++Acciones;
    // Marks the lobby as the place it comes from, so the walk back to the room starts at
    // reception.
    Vuelta = 0;
    Pose(kAndando);
    ComprobarEstado();
}

// ---------------------------------------------------------------- after a stay

void NPC::ComprobarEstado() {
    // A room guest goes through three stays. After the first, Acciones is 1 and it looks for an
    // activity; after that it is 2 and it returns to its room; after the second room stay it is 3
    // and it leaves. Restaurant and spa guests leave after their single service, and a waiting
    // guest has no next step here.
    const NodosRuta& nodos = GestorRutas::Nodos();
    switch (Estado) {
        case kHabitacion:
            if (Acciones == 1) {
                enum { Rest, Spa, Lobby };
                std::vector<int> libres;
                // Only services with a place free now enter the draw, each with the same chance.
                // The place is then taken into Pos1 before the walk begins, so it is held while
                // the guest is on its way.
                if (servicios::MesaLibre()) libres.push_back(Rest);
                if (servicios::SpaLibre()) libres.push_back(Spa);
                if (Recibidor::Inst && !Recibidor::Inst->PosicionesDisponibles.empty()) libres.push_back(Lobby);
                if (libres.empty()) {
                    // Nothing to do outside: the guest skips its activity and uses its room again.
                    ++Acciones;
                    // The guest is already in its room, so it walks straight to the piece without
                    // a route and Habita stays false.
                    Pasar(Fase::AHabitacion);
                    IrAMueble(ElegirMueble());
                    return;
                }
                Pasar(Fase::AServicio);
                switch (libres[static_cast<size_t>(engine().random.Range(0, static_cast<int>(libres.size())))]) {
                    case Rest:
                        Pos1 = servicios::BuscarMesa();
                        Andar(GestorRutas::RutaEntre(Habitacion, nodos.PuertaRestaurante));
                        break;
                    case Spa:
                        Pos1 = servicios::BuscarDisponibleSpa();
                        Andar(GestorRutas::RutaEntre(Habitacion, nodos.EntradaSpa));
                        break;
                    default:
                        Pos1 = Recibidor::Inst->SacarPos();
                        Andar(GestorRutas::RutaEntre(Habitacion, nodos.Recepcion));
                        break;
                }
            } else if (Acciones == 2) {
                Pasar(Fase::AHabitacion);
                // Set before the walk starts, because it is what makes AlAcabarRuta treat the end
                // of this route as the room.
                Habita = true;
                const int desde = Vuelta == 1 ? nodos.PuertaRestaurante : Vuelta == 2 ? nodos.EntradaSpa : nodos.Recepcion;
                Andar(GestorRutas::RutaEntre(desde, Habitacion));
            } else if (Acciones >= 3) {
                Pasar(Fase::Saliendo);
                Andar(GestorRutas::RutaEntre(Habitacion, nodos.Elevador));
                Destruir = true;
                // The room is handed over as the guest sets out. DevolverSitio skips the Saliendo
                // phase, so a dismissal on the way out does not do it a second time.
                servicios::Ensuciar(Habitacion);
            }
            break;
        case kRestaurante:
            Pasar(Fase::Saliendo);
            Andar(GestorRutas::RutaEntre(nodos.PuertaNave, nodos.Elevador));
            Destruir = true;
            break;
        case kSpa:
            Pasar(Fase::Saliendo);
            Andar(GestorRutas::RutaEntre(nodos.EntradaSpa, nodos.Elevador));
            Destruir = true;
            break;
        default:
            break;
    }
}

void NPC::ResetearVariables() {
    // The stay is stopped before its bar is returned, so it cannot resume and return the same bar
    // again. The helmet flag is reset without touching the air count, so the count must be settled
    // before this is called. The phase is not reset either; that is left to Pasar.
    StopCoroutine(estancia_);
    if (barra_) servicios::DevolverBarra(barra_);
    barra_ = 0;
    mueble_ = nullptr;
    PararEmocion();
    Habita = Restaurant = Destruir = false;
    Pos1 = Pos2 = 0;
    Destino = nullptr;
    Ruta.clear();
    Posicion = 0;
    Parada = nullptr;
    Tipo = Habitacion = Estado = Acciones = 0;
    CascoPuesto = true;
}

// The same piece again: it is standing where it got up from it, inside its trigger, so no new contact
// would come; it takes it at once. Another piece it walks to.
void NPC::IrAMueble(GameObject* mueble) {
    ::nebula::Habitacion* room = MiHabitacion();
    if (mueble && room && mueble == mueble_) {
        // The slot number is recovered by searching for the piece, since UsarMueble takes its
        // class, duration and placement from it.
        for (size_t slot = 0; slot < room->PosicionesMuebles.size(); ++slot)
            if (room->PosicionesMuebles[slot] == mueble) {
                UsarMueble(*mueble, static_cast<int>(slot));
                return;
            }
    }
    IrA(mueble);
}

// ---------------------------------------------------------------- phases

void NPC::Pasar(Fase f, double cota) {
    // Clearing llegada_ makes the wait for a missing contact start afresh with each phase. Only a
    // negative bound selects the default, so an explicit 0 is kept.
    fase_ = f;
    llegada_ = -1;
    tramo_.Empezar(engine().time.time, cota < 0 ? CotaDe(f) : cota);
}

double NPC::CotaDe(Fase f) const {
    if (EsPaseo(f)) return fases::kCotaPaseo;
    switch (f) {
        case Fase::Fuera:
            return fases::kSinCota;
        case Fase::EnCola: {
            const double servicio = Recibidor::Inst ? Recibidor::Inst->TiempoMostrador : 0;
            // Assumes the longest possible line: with 8 guests and 10 seconds at the counter this
            // is 8 * (10 + 5) = 120 seconds, plus the bound of a walk.
            return fases::MaxHuespedes() * (servicio + kPasoCola) + fases::kCotaPaseo;
        }
        case Fase::EnMesa:
            return servicios::CotaMesa();
        default:  // the stays are given their own time; a wait for a place the hotel-wide bound
            return fases::CotaEspera();
    }
}

bool NPC::Andando() const { return EsPaseo(fase_); }

bool NPC::EsPaseo(Fase f) {
    switch (f) {
        case Fase::Llegando:
        case Fase::ACola:
        case Fase::AHabitacion:
        case Fase::AServicio:
        case Fase::AEspera:
        case Fase::Saliendo:
            return true;
        default:
            return false;
    }
}

// The next route point while a route is being followed, the final target afterwards.
GameObject* NPC::Objetivo() const { return EnRuta() ? Parada.get() : Destino.get(); }

void NPC::Update() {
    if (fase_ == Fase::Fuera) return;
    // Checked before the bound, because a contact given here can move the guest into a new phase
    // and restart its clock.
    if (Andando()) VigilarObjetivo();
    if (tramo_.Vencido(engine().time.time)) TerminarPorCota();
}

// A lobby spot's model of an older level is switched off by the upgrade that shows the new one; a pool
// place moves as the pool grows. The walker is sent on to where its target is now.
void NPC::VigilarObjetivo() {
    if (!Nav || !Nav->enabled()) return;
    GameObject* t = Objetivo();
    if (!t) return;
    if (!EnRuta() && !t->activeInHierarchy()) {
        GameObject* ahora = PuntoPuesto(Pos1);
        const Recibidor* rec = Recibidor::Inst;
        // Pos1 may just as well be a table or spa number, so the lobby spot is used only if the
        // old target really is one of that spot's models. Otherwise a diner could be sent to the
        // lobby spot with the same number.
        const bool esPuesto = rec && Pos1 >= 0 && static_cast<size_t>(Pos1) < rec->Posiciones.size() &&
                              std::ranges::any_of(rec->Posiciones[static_cast<size_t>(Pos1)].Posi,
                                                  [t](const Ref<GameObject>& m) { return m.get() == t; });
        if (esPuesto && ahora && ahora != t && ahora->activeInHierarchy()) {
            IrA(ahora);
            return;
        }
    }
    // Spa spots are walked to through their own walk-to point.
    GameObject* andar = !EnRuta() && t == servicios::PuestoSpa(Pos1) ? servicios::PuntoIrSpa(Pos1) : t;
    if (!andar) return;
    const Vec3 p = andar->position(), d = Nav->destination();
    // The agent is sent again only when the target has really moved, not every frame. The distance
    // is the sum of both axes: 0.03 on each makes 0.06 and passes the limit of 0.05.
    if (std::fabs(p.x - d.x) + std::fabs(p.z - d.z) > kSeMovio) Nav->SetDestination(p);
    // Standing on its point while already touching the target (it touched it before it was its target,
    // or got up from it there), no contact comes: it is given by hand, to both sides, as the frame would.
    const Vec3 aqui = gameObject().position();
    if (std::fabs(p.x - aqui.x) + std::fabs(p.z - aqui.z) > kSeMovio) {
        llegada_ = -1;
        return;
    }
    const double ahora = engine().time.time;
    // The moment of arrival is noted once: a guest standing on its point since second 12 is given
    // the contact at 13. Stepping off resets it, and after an attempt a full second has to pass
    // again.
    if (llegada_ < 0) llegada_ = ahora;
    if (ahora - llegada_ < kSinContacto) return;
    llegada_ = -1;
    Collider* suyo = t->GetComponent<Collider>();
    Collider* mio = gameObject().GetComponent<Collider>();
    if (!suyo || !mio) return;
    // The size is read again on every turn, since a handler may change the list while it runs.
    for (size_t k = 0; k < t->components().size(); ++k) t->components()[k]->OnTriggerEnter(*mio);
    // The target's side may already have moved the guest on or sent it away, so its own side runs
    // only if the target is still the same.
    if (Objetivo() == t && fase_ != Fase::Fuera) OnTriggerEnter(*suyo);
}

// A walker is first put on its target, where the contact moves it on; a walker that is still stuck after
// that, and any stay or wait beyond its bound, leaves the hotel.
void NPC::TerminarPorCota() {
    // Reported first, while the phase and its elapsed time are still those that ran out.
    fases::Terminada(Situacion());
    GameObject* t = Andando() ? Objetivo() : nullptr;
    // The clock is restarted directly instead of through Pasar, so the phase and its count of cuts
    // stay. With a bound of 60 seconds, the guest is placed on its target at 60 and dismissed at
    // 120 if that did not help.
    if (t && tramo_.cortes == 0 && t->activeInHierarchy()) {
        ++tramo_.cortes;
        tramo_.desde = engine().time.time;
        const Vec3 p = t->position();
        if (Nav) Nav->SetEnabled(false);
        gameObject().SetPosition({p.x, gameObject().position().y, p.z});
        if (Nav) Nav->SetEnabled(true);
        return;
    }
    Despedir();
}

fases::Atasco NPC::Situacion() const {
    const double ahora = engine().time.time;
    return {"guest", gameObject().name, Nombre(fase_), tramo_.Segundos(ahora), tramo_.cota};
}

void NPC::Despedir() {
    // The order matters: the stay is stopped so that it cannot resume and give things back itself,
    // and DevolverSitio runs before the elevator or Pasar changes the phase it reads.
    StopCoroutine(estancia_);
    estancia_.Clear();
    if (barra_) servicios::DevolverBarra(barra_);
    barra_ = 0;
    PararEmocion();
    DevolverSitio();
    // A helmet that is off means the guest was added to the air count at the airlock. Setting the
    // flag together with the decrement keeps it from being subtracted twice.
    if (!CascoPuesto) {
        CascoPuesto = true;
        if (GeneradorAire* aire = GeneradorAire::Inst) {
            --aire->CantidadGente;
            aire->CheckPantalla();
        }
    }
    if (GestorAscensor::Inst) {
        GestorAscensor::Inst->Salir(*this);
    } else {
        Pasar(Fase::Fuera);
        gameObject().SetActive(false);
    }
}

// What the guest holds in its phase goes back to whoever hands it out.
void NPC::DevolverSitio() {
    if (fase_ == Fase::Fuera || fase_ == Fase::Llegando || fase_ == Fase::Saliendo) return;
    if (GestorMostrador* m = GestorMostrador::Actual()) m->Quitar(*this);
    if (GestorAscensor* asc = GestorAscensor::Inst) std::erase_if(asc->NpcEspera, [this](const Ref<NPC>& g) { return g.get() == this; });
    enum { Ninguno, Lobby, Mesa, PuestoSpa } sitio = Ninguno;
    // For the service kinds, Estado tells which place is held. A room guest holds one only during
    // its single activity, when Acciones is 1, and the end of its route tells which: a route
    // ending at EntradaSpa means that Pos1 is a spa spot.
    if (Estado == kEspera) sitio = Lobby;
    else if (Estado == kRestaurante) sitio = Mesa;
    else if (Estado == kSpa) sitio = PuestoSpa;
    else if (Acciones == 1 && !Ruta.empty() &&
             (fase_ == Fase::AServicio || fase_ == Fase::EnMesa || fase_ == Fase::EnSpa || fase_ == Fase::EnPuesto)) {
        const NodosRuta& nodos = GestorRutas::Nodos();
        sitio = Ruta.back() == nodos.PuertaRestaurante ? Mesa : Ruta.back() == nodos.EntradaSpa ? PuestoSpa : Lobby;
    }
    switch (sitio) {
        case Lobby:
            // The spot is added only if it is not already listed; a duplicate would let two guests
            // be given the same one.
            if (Recibidor* rec = Recibidor::Inst; rec && Pos1 >= 0 && std::ranges::find(rec->PosicionesDisponibles, Pos1) == rec->PosicionesDisponibles.end())
                rec->PosicionesDisponibles.push_back(Pos1);
            break;
        case Mesa:
            servicios::DevolverMesa(*this, fase_ == Fase::EnMesa);
            break;
        case PuestoSpa:
            // In its stay the spa gives the spot back when the stay's time is up.
            if (fase_ != Fase::EnSpa) servicios::DevolverPuestoSpa(Pos1);
            break;
        default:
            break;
    }
    // A room guest also gives up its room. Past the line the room counts as used and goes through
    // Ensuciar instead of straight back to HabitacionLibre.
    if (Estado == kHabitacion && GestorHabitaciones::Inst && Habitacion >= 0) {
        if (fase_ == Fase::ACola || fase_ == Fase::EnCola) {
            // Never checked in: the room is let again at once.
            GestorHabitaciones::Inst->HabitacionLibre.push_back(Habitacion);
            if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(0);
        } else {
            servicios::Ensuciar(Habitacion);
        }
    }
}

// ---------------------------------------------------------------- reactions

void NPC::EmocionEnfado(float segundos) {
    // Replaces a timer already running, so at most one angry reaction is pending and the latest
    // delay counts.
    StopCoroutine(RutinaEmocion);
    RutinaEmocion = StartCoroutine(Enfado(segundos));
}

Routine NPC::Enfado(float segundos) {
    co_await Seconds(segundos);
    // Emptied before the reaction is shown, so a PararEmocion called from there does not stop the
    // routine that is still running.
    RutinaEmocion.Clear();
    servicios::Enfado(*this);
}

void NPC::EmocionFeliz() { StartCoroutine(Feliz()); }

Routine NPC::Feliz() {
    co_await NextFrame();
    servicios::Feliz(*this);
}

void NPC::PararEmocion() {
    StopCoroutine(RutinaEmocion);
    RutinaEmocion.Clear();
    servicios::QuitarReaccion(*this);
}

// Fields expose the members themselves, while properties are computed when read: the pending
// reaction appears only as true or false, and a guest without an animator reports pose 0.
void NPC::Reflect(Reflector& r) {
    r.Field("Destino", Destino);
    r.Field("Ruta", Ruta);
    r.Field("Posicion", Posicion);
    r.Field("Casco", Casco);
    r.Field("Parada", Parada);
    r.Field("PosicionAntigua", PosicionAntigua);
    r.Field("RotacionAntigua", RotacionAntigua);
    r.Field("anim", anim);
    r.Field("Nav", Nav);
    r.Field("Restaurant", Restaurant);
    r.Field("Destruir", Destruir);
    r.Field("Habita", Habita);
    r.Field("CascoPuesto", CascoPuesto);
    r.Field("Tipo", Tipo);
    r.Field("Habitacion", Habitacion);
    r.Field("Estado", Estado);
    r.Field("Acciones", Acciones);
    r.Field("Vuelta", Vuelta);
    r.Field("Pos1", Pos1);
    r.Field("Pos2", Pos2);
    r.Field("Nave", Nave);
    r.Field("reaccion", reaccion);
    r.Property("RutinaEmocion", [this] { return static_cast<bool>(RutinaEmocion); });
    r.Property("Pose", [this] { return anim ? anim->GetInteger("Estado") : 0; });
    r.Property("Fase", [this] { return std::string(Nombre(fase_)); });
    r.Property("SegundosEnFase", [this] { return tramo_.Segundos(engine().time.time); });
    r.Property("CotaFase", [this] { return tramo_.cota; });
    r.Property("TerminadasPorCota", [] { return fases::Consultar().terminadas; });
    r.Method("Despedir", [this] { Despedir(); });
    r.Method("SeguirRuta", [this] { SeguirRuta(); });
    r.Method("ComprobarEstado", [this] { ComprobarEstado(); });
    r.Method("IrAntiguaPos", [this] { IrAntiguaPos(); });
    r.Method("ResetearVariables", [this] { ResetearVariables(); });
}

}  // namespace nebula
