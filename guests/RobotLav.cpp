/*
 * Carries a laundry robot through its job and registers the animation controllers of the robots
 * and the dust. Two records run side by side: Etapa decides what a contact means in
 * OnTriggerEnter, and fase_ with tramo_ bounds how long the present step may last. A contact
 * starts the next walk or one of the coroutines Limpieza, Lavado and Reposo, which share the
 * handle trabajo_ and the bar barra_. Update watches the bound; a step that outlasts it goes to
 * TerminarPorCota, and Reiniciar puts the robot back on its mat, free for work.
 */
#include "guests/RobotLav.h"

#include <algorithm>
#include <cmath>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorRutas.h"
#include "guests/Interseccion.h"
#include "guests/Puerta.h"
#include "guests/Servicios.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "presentation/Reproductor.h"

namespace nebula {
namespace {

constexpr const char* kControladorRobot = "RobotLav";
constexpr const char* kControladorPolvo = "Polvo";
constexpr float kDespertar = 0.4f;    // seconds of the wake-up clip before the robot sets off
constexpr float kCierrePolvo = 0.5f;  // seconds of the dust's closing clip
constexpr float kClip = 2.0f;         // seconds of one pass of a looped work sound without a clip
constexpr float kClipMinimo = 0.1f;   // a clip reported shorter still waits this long between passes
constexpr float kAlcance = 10;        // range of the robots' sounds

// An index outside the list gives null, which Mostrar and Ir accept, so a list may be shorter than
// the number of robots or rooms.
GameObject* At(const std::vector<GameObject*>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : nullptr;
}

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

::nebula::Habitacion* Cuarto(int room) {
    const GestorHabitaciones* h = GestorHabitaciones::Inst;
    if (!h || room < 0 || static_cast<size_t>(room) >= h->ListaHabitaciones.size()) return nullptr;
    return h->ListaHabitaciones[static_cast<size_t>(room)];
}

}  // namespace

void RegistrarControladoresLavanderia(Engine& e) {
    using M = AnimatorConditionDef::Mode;
    using P = AnimatorParameterDef::Type;
    if (!e.FindAnimatorController(kControladorRobot)) {
        AnimatorControllerDef d;
        d.name = kControladorRobot;
        d.parameters.push_back({"Estado", P::Int, 0});
        d.states.push_back({"Reposo", 1, true, {}});
        // The event falls on the clip's last moment, 0.4 s in, and reaches IrCarro through
        // RoboAni; the exit to "Andar" has no condition and waits for the clip's end.
        d.states.push_back({"Despertar", kDespertar, false, {{kDespertar, "Activado", false, {}}}});
        d.states.push_back({"Andar", 0.6f, true, {}});
        d.states.push_back({"Empujar", 0.8f, true, {}});
        d.states.push_back({"Lavar", 1, true, {}});
        // Only a robot woken on its mat plays the clip whose event sends it to its cart.
        d.transitions.push_back({"Reposo", "Despertar", {{"Estado", M::Equals, 1}}, false, 1});
        d.transitions.push_back({"Despertar", "Andar", {}, true, 1});
        // Value 1 has no rule from "Any": it leads to "Andar" from "Empujar" and "Lavar", but to
        // the wake-up from "Reposo".
        d.transitions.push_back({"Any", "Reposo", {{"Estado", M::Equals, 0}}, false, 1});
        d.transitions.push_back({"Any", "Empujar", {{"Estado", M::Equals, 2}}, false, 1});
        d.transitions.push_back({"Any", "Lavar", {{"Estado", M::Equals, 3}}, false, 1});
        d.transitions.push_back({"Empujar", "Andar", {{"Estado", M::Equals, 1}}, false, 1});
        d.transitions.push_back({"Lavar", "Andar", {{"Estado", M::Equals, 1}}, false, 1});
        d.defaultState = "Reposo";
        e.RegisterAnimatorController(d);
    }
    if (!e.FindAnimatorController(kControladorPolvo)) {
        AnimatorControllerDef d;
        d.name = kControladorPolvo;
        d.parameters.push_back({"Fin", P::Bool, 0});
        d.states.push_back({"Humo", 1, true, {}});
        // Nothing leads out of "Cierre": its event hides the dust, and AnimPolvo::OnEnable puts it
        // back to "Humo".
        d.states.push_back({"Cierre", kCierrePolvo, false, {{kCierrePolvo, "FinAnim", false, {}}}});
        d.transitions.push_back({"Humo", "Cierre", {{"Fin", M::If, 0}}, false, 1});
        d.defaultState = "Humo";
        e.RegisterAnimatorController(d);
    }
}

// ---------------------------------------------------------------- robot

void RobotLav::Awake() {
    nav = gameObject().GetComponent<NavAgent>();
    if (!anim && !gameObject().children().empty()) anim = gameObject().children()[0]->GetComponent<Animator>();
}

void RobotLav::Estado(int e) {
    if (anim) anim->SetInteger("Estado", e);
}

void RobotLav::Ir(GameObject* punto) {
    DejarRuta();
    // Kept so that Update can send the robot again if the place moves.
    objetivo_ = punto;
    if (punto && nav) nav->SetDestination(punto->position());
}

void RobotLav::Colocar(Vec3 p, Vec3 euler) {
    // The agent is off while the object is moved, so that it does not steer the robot meanwhile;
    // it ends enabled whatever it was before.
    if (nav) nav->SetEnabled(false);
    gameObject().SetPosition(p);
    gameObject().SetEulerAngles(euler);
    if (nav) nav->SetEnabled(true);
}

bool RobotLav::EsMio(const GameObject& o, const std::vector<GameObject*>& lugares) const {
    return At(lugares, IdRobot) == &o;
}

void RobotLav::IrCarro() {
    const Lavanderia* lav = Lavanderia::Inst;
    Pos = lav ? At(lav->PosCarrito, IdRobot) : nullptr;
    Ir(Pos.get());
    Etapa = kACarro;
}

void RobotLav::SeguirRuta() { SiguientePaso(); }

Vec3 RobotLav::DestinoFinal() const { return Pos ? Pos->position() : gameObject().position(); }

void RobotLav::AlAcabarRuta(GameObject& ultimoPunto) {
    const Lavanderia* lav = Lavanderia::Inst;
    // The stage stays kLimpiando on the way back from the room, so here it marks a route that ends
    // at the laundry. Otherwise the route ends at the room, whose door is opened and whose
    // crossing gives the place to walk to.
    if (Etapa == kLimpiando) {
        Pos = lav ? At(lav->PosCarrito, IdRobot) : nullptr;
        objetivo_ = Pos.get();
        return;
    }
    if (Puerta* p = Puerta::DeHabitacion(Habitacion)) p->Abrir();
    GameObject* dueno = ultimoPunto.parent();
    const Interseccion* i = dueno ? dueno->GetComponent<Interseccion>() : nullptr;
    Pos = i ? i->Destino.get() : nullptr;
    objetivo_ = Pos.get();
}

void RobotLav::AlSalirDelOrigen() {
    // A route back starts at the room; one from the laundry starts at the laundry's node and
    // leaves the door alone.
    if (!Ruta.empty() && Ruta[0] == Habitacion)
        if (Puerta* p = Puerta::DeHabitacion(Habitacion)) p->CerrarInst();
}

void RobotLav::OnTriggerEnter(Collider& other) {
    Caminante::OnTriggerEnter(other);  // the route point walked to
    GameObject& o = other.gameObject();
    Lavanderia* lav = Lavanderia::Inst;
    if (!lav) return;
    // Each robot answers only its own cart, machine and mat, and the dirt of the room it serves: robots
    // walk past each other's places.
    if (o.tag == "Limpiar" && Etapa == kAHabitacion) {
        ::nebula::Habitacion* room = Cuarto(Habitacion);
        if (room && o.parent() == &room->gameObject()) {
            // Set before the work starts, so touching the volume again cannot start a second
            // cleaning.
            Etapa = kLimpiando;
            const GestorHabitaciones* h = GestorHabitaciones::Inst;
            Mostrar(At(h->Suciedad, Habitacion), false);
            Mostrar(At(h->AnimacionHumo, Habitacion), true);
            IniciarSonido(sound::kRobotCleaning);
            StopCoroutine(trabajo_);
            trabajo_ = StartCoroutine(Limpieza());
        }
    }
    // The robot meets its cart place three times in a job, and Etapa tells the visits apart: to
    // fetch the cart, to bring it back from the room, and to bring the clean towels from the
    // machine.
    if (o.tag == "Carro" && EsMio(o, lav->PosCarrito)) {
        if (Etapa == kACarro && Pos.get() == &o) {
            Etapa = kAHabitacion;
            Colocar(o.position(), {0, 0, 0});
            Pos = nullptr;
            Estado(kEmpujando);
            if (Carro && PosCarro) {
                Carro->SetParent(PosCarro);
                Carro->localPosition = {};
                Carro->localEulerAngles = {};
            }
            Pasar(FaseRobot::AHabitacion);
            const Recorrido ruta = GestorRutas::RutaEntre(GestorRutas::Nodos().Lavanderia, Habitacion);
            if (ruta.empty()) {
                // No route to the room: the robot goes straight there rather than standing still.
                Log::Warn("no route from the laundry to room " + std::to_string(Habitacion) + "; the robot walks straight there");
                ::nebula::Habitacion* room = Cuarto(Habitacion);
                Pos = room ? room->gameObject().Find("Limpiar") : nullptr;
                Ir(Pos.get());
            } else {
                Recorrer(ruta);
            }
        } else if (Etapa == kLimpiando) {
            Etapa = kALavadora;
            if (Carro && !o.children().empty()) {
                Carro->SetParent(o.children()[0]);
                Carro->localPosition = {};
                Carro->localEulerAngles = {};
            }
            Estado(kEmpujando);
            Pasar(FaseRobot::ALavadora);
            Ir(At(lav->PosLavadora, IdRobot));
            Mostrar(At(Toallas, 0), true);
        } else if (Etapa == kLavando) {
            Etapa = kADescanso;
            Estado(kAndando);
            Pasar(FaseRobot::ADescanso);
            Ir(At(lav->PosDescanso, IdRobot));
            Mostrar(At(Toallas, 1), false);
        }
    }
    if (o.tag == "Lavadora" && Etapa == kALavadora && EsMio(o, lav->PosLavadora)) {
        Etapa = kLavando;
        Estado(kEnLavadora);
        Mostrar(At(Toallas, 0), false);
        StopCoroutine(trabajo_);
        trabajo_ = StartCoroutine(Lavado());
    }
    // Reiniciar puts the robot on its mat with Descansando already true; without that test the
    // contact would start a rest, whose end could add the robot to EmpleadosLibres a second time.
    if (o.tag == "Descanso" && Etapa == kADescanso && !Descansando && EsMio(o, lav->PosDescanso)) {
        Descansando = true;
        Estado(kReposo);
        Colocar(o.position(), o.eulerAngles());
        StopCoroutine(trabajo_);
        trabajo_ = StartCoroutine(Reposo());
    }
}

// ---------------------------------------------------------------- sounds

void RobotLav::SonarAqui(int id, float volumen) {
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(id, gameObject().position(), volumen, 0, nullptr, kAlcance, 1);
}

void RobotLav::IniciarSonido(int id) {
    PararSonido();
    Sonido = StartCoroutine(BucleSonido(id));
}

void RobotLav::PararSonido() {
    StopCoroutine(Sonido);
    Sonido.Clear();
    // Ending the loop only prevents the next pass; the sound already playing has to be stopped on
    // its player.
    if (Reproductor* a = audios.get()) a->Stop();
    audios = nullptr;
}

Routine RobotLav::BucleSonido(int id) {
    for (;;) {
        // The wait between passes is the clip's length: 3.2 s for a 3.2 s clip, 0.1 s for one
        // reported as 0, which keeps the loop from spinning, and 2 s without an entry for id. The
        // loop has no end of its own; PararSonido stops it.
        float largo = kClip;
        if (const Efectos* ef = Efectos::Inst) {
            // The ring's next player is the one this sound takes.
            audios = ef->Reproductores.empty() ? nullptr : ef->Reproductores.front().get();
            if (id >= 0 && static_cast<size_t>(id) < ef->ClipsSonido.size())
                largo = std::max(ef->ClipsSonido[static_cast<size_t>(id)].lengthSeconds, kClipMinimo);
        }
        SonarAqui(id, 0.5f);
        co_await Seconds(largo);
    }
}

// ---------------------------------------------------------------- work

Routine RobotLav::Limpieza() {
    Lavanderia* lav = Lavanderia::Inst;
    // Copied before the wait, so that what follows concerns the room that was cleaned even if
    // Habitacion changes meanwhile.
    const int room = Habitacion;
    // With this flag SinLimpiar tells the cleaning from the walk back, as both have Etapa at
    // kLimpiando.
    limpiando_ = true;
    if (Puerta* p = Puerta::DeHabitacion(room)) p->CerrarInst();
    // Tiempos holds the seconds of washing at 0, cleaning at 1 and resting at 2; a missing entry
    // counts as 1 s.
    const float T = lav && lav->Tiempos.size() > 1 ? lav->Tiempos[1] : 1;
    barra_ = servicios::TomarBarra(gameObject().position(), T);
    // The bound exceeds the wait below by kMargen, so that a cleaning running normally ends before
    // Update cuts it off.
    Pasar(FaseRobot::Limpiando, T + fases::kMargen);
    co_await Seconds(T);
    servicios::DevolverBarra(barra_);
    // Zero means no bar; Reiniciar relies on it so as not to return one twice.
    barra_ = 0;
    limpiando_ = false;
    if (lav) lav->ContarAtendido();
    GestorHabitaciones* h = GestorHabitaciones::Inst;
    if (h) {
        if (GameObject* humo = At(h->AnimacionHumo, room)) {
            if (auto* polvo = humo->GetComponent<AnimPolvo>(); polvo && polvo->Anim) polvo->Anim->SetBool("Fin", true);
            else humo->SetActive(false);  // a dust without its closing clip goes at once
        }
        // The room is let again the moment it is clean, before the robot has left it.
        h->HabitacionLibre.push_back(room);
    }
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(0);
    PararSonido();
    if (Puerta* p = Puerta::DeHabitacion(room)) p->Abrir();
    SonarAqui(sound::kRoomCleaned, 1);
    // Let go of before the robot is set moving, so that a later contact or Reiniciar does not act
    // on this finishing routine.
    trabajo_.Clear();
    Pasar(FaseRobot::VueltaCarro);

    const Recorrido ruta = GestorRutas::RutaEntre(room, GestorRutas::Nodos().Lavanderia);
    if (ruta.empty()) {
        Log::Warn("no route from room " + std::to_string(room) + " to the laundry; the robot walks straight back");
        Pos = lav ? At(lav->PosCarrito, IdRobot) : nullptr;
        Ir(Pos.get());
        co_return;
    }
    if (const GestorRutas* red = GestorRutas::Inst; red && ruta[0] < red->Intersecciones.size())
        if (const Interseccion* i = red->Intersecciones[ruta[0]].get(); i && i->Origen) {
            const Vec3 a = gameObject().position(), b = i->Origen->position();
            // Turns the robot toward the start of its route. The angle runs from +z toward +x: an
            // offset of 1 in x and 0 in z gives atan2(1, 0), which is 90 degrees. Standing on the
            // point itself there is no direction, so the heading is kept.
            if (std::fabs(b.x - a.x) + std::fabs(b.z - a.z) > 1e-5f)
                Colocar(a, {0, std::atan2(b.x - a.x, b.z - a.z) / kDegToRad, 0});
        }
    Recorrer(ruta);
}

Routine RobotLav::Lavado() {
    const Lavanderia* lav = Lavanderia::Inst;
    IniciarSonido(sound::kWashingMachine);
    const float T = lav && !lav->Tiempos.empty() ? lav->Tiempos[0] : 1;
    barra_ = servicios::TomarBarra(gameObject().position(), T);
    Pasar(FaseRobot::Lavando, T + fases::kMargen);
    co_await Seconds(T);
    servicios::DevolverBarra(barra_);
    barra_ = 0;
    PararSonido();
    Estado(kEmpujando);
    Mostrar(At(Toallas, 1), true);
    trabajo_.Clear();
    Pasar(FaseRobot::DejarCarro);
    if (lav) Ir(At(lav->PosCarrito, IdRobot));
}

Routine RobotLav::Reposo() {
    SonarAqui(sound::kRobotLiesDown, 0.5f);
    Lavanderia* lav = Lavanderia::Inst;
    const float T = lav && lav->Tiempos.size() > 2 ? lav->Tiempos[2] : 1;
    barra_ = servicios::TomarBarra(gameObject().position(), T);
    Pasar(FaseRobot::Descansando, T + fases::kMargen);
    co_await Seconds(T);
    servicios::DevolverBarra(barra_);
    barra_ = 0;
    SonarAqui(sound::kRobotRested, 0.5f);
    trabajo_.Clear();
    // Set before the robot is listed: EnviarUnTrabajador may give it a new job at once, and a
    // later Libre would wipe out that job's phase.
    Pasar(FaseRobot::Libre);
    if (!lav) co_return;
    lav->EmpleadosLibres.push_back(IdRobot);
    if (!lav->HabitacionesSucias.empty()) lav->EnviarUnTrabajador();
}

void RobotLav::Reflect(Reflector& r) {
    ReflectCaminante(r);
    r.Field("IdRobot", IdRobot);
    r.Field("anim", anim);
    r.Field("nav", nav);
    r.Field("Habitacion", Habitacion);
    r.Field("Etapa", Etapa);
    r.Field("Pos", Pos);
    r.Field("Carro", Carro);
    r.Field("PosCarro", PosCarro);
    r.Field("Toallas", Toallas);
    r.Field("Descansando", Descansando);
    r.Property("Sonido", [this] { return static_cast<bool>(Sonido); });
    r.Field("audios", audios);
    r.Property("Estado", [this] { return anim ? anim->GetInteger("Estado") : 0; });
    r.Property("Fase", [this] { return std::string(Nombre(fase_)); });
    r.Property("SegundosEnFase", [this] { return tramo_.Segundos(engine().time.time); });
    r.Property("CotaFase", [this] { return tramo_.cota; });
    r.Method("Reiniciar", [this] { Reiniciar(); });
    r.Method("IrCarro", [this] { IrCarro(); });
    r.Method("SeguirRuta", [this] { SeguirRuta(); });
}

// ---------------------------------------------------------------- phases

void RobotLav::Pasar(FaseRobot f, double cota) {
    fase_ = f;
    const bool anda = Andando();
    // A bound given by the caller wins. With the default of -1 an idle robot has none, a walking
    // phase gets kCotaPaseo and any other gets kMargen.
    tramo_.Empezar(engine().time.time, cota >= 0 ? cota : f == FaseRobot::Libre ? fases::kSinCota
                                                         : anda ? fases::kCotaPaseo : fases::kMargen);
}

bool RobotLav::Andando() const {
    switch (fase_) {
        case FaseRobot::ACarro:
        case FaseRobot::AHabitacion:
        case FaseRobot::VueltaCarro:
        case FaseRobot::ALavadora:
        case FaseRobot::DejarCarro:
        case FaseRobot::ADescanso:
            return true;
        default:
            return false;
    }
}

GameObject* RobotLav::Objetivo() const { return EnRuta() ? Parada.get() : objetivo_; }

void RobotLav::Update() {
    if (fase_ == FaseRobot::Libre) return;
    if (Andando() && nav && nav->enabled())
        if (const GameObject* t = Objetivo()) {
            const Vec3 p = t->position(), d = nav->destination();
            // Sums the x and z offsets and ignores height: a target moved by 0.03 on both axes
            // gives 0.06 and is walked to again, one moved by 0.04 on a single axis is not. An
            // unmoved target thus causes no new request in each frame.
            if (std::fabs(p.x - d.x) + std::fabs(p.z - d.z) > 0.05f) nav->SetDestination(p);
        }
    if (tramo_.Vencido(engine().time.time)) TerminarPorCota();
}

fases::Atasco RobotLav::Situacion() const {
    return {"robot", gameObject().name, Nombre(fase_), tramo_.Segundos(engine().time.time), tramo_.cota};
}

// A walker is first put on its target, where the contact moves it on; one still stuck after that, and a
// job beyond its time, ends its job.
void RobotLav::TerminarPorCota() {
    fases::Terminada(Situacion());
    GameObject* t = Andando() ? Objetivo() : nullptr;
    // Only a walk has a target here, so a job goes straight to Reiniciar. An inactive target is
    // passed over, as it could give no contact.
    if (t && tramo_.cortes == 0 && t->activeInHierarchy()) {
        ++tramo_.cortes;
        // The clock starts again, so the contact has the phase's whole bound to act before a
        // second expiry resets the robot.
        tramo_.desde = engine().time.time;
        Colocar(t->position(), gameObject().eulerAngles());
        return;
    }
    Reiniciar();
}

void RobotLav::Reiniciar() {
    StopCoroutine(trabajo_);
    trabajo_.Clear();
    PararSonido();
    if (barra_) servicios::DevolverBarra(barra_);
    barra_ = 0;
    Lavanderia* lav = Lavanderia::Inst;
    // Worked out before Etapa, limpiando_ and fase_ are overwritten below; it decides whether the
    // room goes back to the dirty ones.
    const bool sinLimpiar = SinLimpiar() || fase_ == FaseRobot::Limpiando;
    limpiando_ = false;
    Etapa = kADescanso;
    Descansando = true;
    Pos = nullptr;
    objetivo_ = nullptr;
    Ruta.clear();
    Posicion = 0;
    Parada = nullptr;
    DejarRuta();
    Pasar(FaseRobot::Libre);
    if (GestorHabitaciones* h = GestorHabitaciones::Inst; h && sinLimpiar)
        Mostrar(At(h->AnimacionHumo, Habitacion), false);
    if (Puerta* p = Puerta::DeHabitacion(Habitacion)) p->Abrir();
    for (GameObject* t : Toallas) Mostrar(t, false);
    if (!lav) return;
    if (GameObject* parque = At(lav->PosCarrito, IdRobot); Carro && parque && !parque->children().empty()) {
        Carro->SetParent(parque->children()[0]);
        Carro->localPosition = {};
        Carro->localEulerAngles = {};
    }
    if (GameObject* mat = At(lav->PosDescanso, IdRobot)) Colocar(mat->position(), mat->eulerAngles());
    Estado(kReposo);
    // The room is handed back before EnviarUnTrabajador, so that it is already waiting when a
    // robot is chosen.
    if (sinLimpiar) lav->Ensuciar(Habitacion);
    // An idle robot may be in the list already; twice in it, it could be picked for two rooms.
    if (std::ranges::find(lav->EmpleadosLibres, IdRobot) == lav->EmpleadosLibres.end()) lav->EmpleadosLibres.push_back(IdRobot);
    // Stays last because it may send out this very robot, and the resets above would then undo the
    // new job.
    lav->EnviarUnTrabajador();
}

// ---------------------------------------------------------------- animation events

void RoboAni::Activado() {
    if (robo) robo->IrCarro();
}

void RoboAni::Reflect(Reflector& r) {
    r.Field("robo", robo);
    r.Method("Activado", [this] { Activado(); });
}

void AnimPolvo::OnEnable() {
    // Shown again for the next cleaning: the dust starts over, not at its closing clip.
    if (Anim) {
        // "Fin" is cleared before "Humo" starts, or the transition would lead straight back to the
        // closing clip.
        Anim->SetBool("Fin", false);
        Anim->Play("Humo");
    }
}

// Hiding the whole object is what makes OnEnable run when the dust is next shown.
void AnimPolvo::FinAnim() { gameObject().SetActive(false); }

void AnimPolvo::Reflect(Reflector& r) {
    r.Field("Anim", Anim);
    r.Method("FinAnim", [this] { FinAnim(); });
}

}  // namespace nebula
