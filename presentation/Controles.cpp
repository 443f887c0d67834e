#include "presentation/Controles.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "areas/Almacen.h"
#include "areas/GeneradorAire.h"
#include "areas/Habitacion.h"
#include "areas/Jardin.h"
#include "areas/Lavanderia.h"
#include "areas/MenuArea.h"
#include "areas/MenuHabitacion.h"
#include "areas/Naves.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/UI.h"
#include "presentation/Efectos.h"
#include "presentation/Musica.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Controles, Instance)

namespace {

// Tutorial events raised by taps.
constexpr int kTutoHabitacion = 1;
constexpr int kTutoAlmacen = 6;
constexpr int kTutoInvernaderoPrimero = 7;
constexpr int kTutoInvernaderoSemillas = 11;
constexpr int kHabitacionTutorial = 0;  // the room whose first tap starts the room lesson

// Something a building lacks (a zoom of its own) is reported once per layer and name.
void AvisarUnaVez(const std::string& capa, const std::string& que) {
    static std::set<std::string> dichos;
    if (dichos.insert(capa + "." + que).second)
        EngineLog::Warn("tap on " + capa + ": it has no " + que + "; that step is skipped");
}

// The building of class T on an object, whose menu opens with T::*abrir.
template <class T, void (T::*abrir)()>
Controles::Edificio EdificioDe(GameObject& o) {
    T* t = o.GetComponent<T>();
    if (!t) return {};
    Controles::Edificio e{t, [t] { (t->*abrir)(); }, t->RectificacionCamara, t->Zoom};
    if constexpr (std::is_same_v<T, Habitacion>) e.habitacion = t->IDHabitacion;
    return e;
}

}  // namespace

const std::vector<Controles::FilaToque>& Controles::TablaToques() {
    using M = ModoMenu;
    using G = Gancho;
    static const std::vector<FilaToque> tabla{
        {"Restaurante", true, M::Hotel, EdificioDe<Restaurante, &Restaurante::ActualizarMenu>, G::Ninguno},
        {"Generador", false, M::Igual, EdificioDe<GeneradorAire, &GeneradorAire::ActualizarMenu>, G::Ninguno},
        {"Jardin", true, M::Hotel, EdificioDe<Jardin, &Jardin::ActualizarMenu>, G::Ninguno},
        {"Recibidor", true, M::Hotel, EdificioDe<Recibidor, &Recibidor::ActualizarMenu>, G::Ninguno},
        {"Oficina", true, M::Hotel, EdificioDe<Oficina, &Oficina::ActualizarMenu>, G::Ninguno},
        {"Habitacion", false, M::Igual, EdificioDe<Habitacion, &Habitacion::ActualizarMenu>, G::Habitacion},
        {"Invernadero", true, M::Igual, EdificioDe<Invernadero, &Invernadero::Subir>, G::Invernadero},
        {"Spa", true, M::Hotel, EdificioDe<Spa, &Spa::Subir>, G::Ninguno},
        {"Muebles", true, M::Igual, EdificioDe<GestorMaquinaMuebles, &GestorMaquinaMuebles::Subir>, G::Ninguno},
        {"Almacen", true, M::Nave, EdificioDe<Almacen, &Almacen::Subir>, G::Almacen},
        {"Nave", true, M::Nave, EdificioDe<Naves, &Naves::ActualizarMenu>, G::Ninguno},
        {"Troncos", true, M::Igual, EdificioDe<GestorMaquinaMadera, &GestorMaquinaMadera::Subir>, G::Ninguno},
        {"Lavanderia", true, M::Hotel, EdificioDe<Lavanderia, &Lavanderia::ActualizarMenu>, G::Ninguno},
    };
    return tabla;
}

void Controles::UsarTablaToques(const std::vector<FilaToque>& tabla) {
    tabla_ = &tabla;
    capas_.clear();
    for (const FilaToque& f : tabla) capas_.push_back(engine().LayerId(f.capa));
}

// ---------------------------------------------------------------- arithmetic

Controles::Cuatro Controles::Limitesde(const Cuatro& pendiente, const Cuatro& margen, float zoomReferencia,
                                       float lente) {
    // With the default values, the hotel at lens 14.06 gives an upper x of 0.5 * (30 - 14.06) + 10
    // = 17.97 and a lower x of -0.425 * 15.94 - 70 = -76.77. Above lens 30 the factor turns
    // negative and the limits close in past the margins.
    Cuatro l{};
    for (size_t i = 0; i < l.size(); ++i) l[i] = pendiente[i] * (zoomReferencia - lente) + margen[i];
    return l;
}

Vec3 Controles::Limitar(Vec3 p, const Cuatro& limites) {
    // Written so that limits that cross (a wide lens in a narrow zone) pin to the upper bound
    // instead of flickering between the two.
    p.x = std::min(std::max(p.x, limites[1]), limites[0]);
    // The ship at lens 47 is such a crossing: upper z is 1.365 * (30 - 47) - 80 = -103.205 and
    // lower z is -1.36 * -17 - 125 = -101.88, so any z becomes -103.205, the z of the ship's entry
    // point.
    p.z = std::min(std::max(p.z, limites[3]), limites[2]);
    return p;
}

Vec3 Controles::PasoArrastre(Vec3 p, Vec2 delta, float yaw, float velocidadDedo, float dt, Vec3* direccion) {
    // At yaw 90 the cosine is 0 and the sine 1, so a finger movement of (0, 1) becomes (1, 0, 0)
    // in the world.
    const float c = std::cos(yaw * kDegToRad), s = std::sin(yaw * kDegToRad);
    // (dx, 0, dy) turned about the vertical axis by the camera's yaw.
    const Vec3 v{c * delta.x + s * delta.y, 0, -s * delta.x + c * delta.y};
    // Written before the early return, so the caller gets the direction even when the point does
    // not move.
    if (direccion) *direccion = v;
    const float distancia = delta.Length();
    const float paso = distancia * velocidadDedo * dt;
    // Also keeps the division below from running with a zero distance.
    if (distancia <= 0 || paso <= 0) return p;
    // Towards p − v, never beyond it.
    const float k = std::min(1.0f, paso / distancia);
    // The focus moves against the finger, so the map appears to follow it. The factor k works out
    // as velocidadDedo * dt, capped at 1: at speed 1.05 and 60 frames per second, a 10 pixel drag
    // moves the focus about 0.175 units.
    return p - v * k;
}

float Controles::ZoomPellizco(float lente, float antes, float ahora, float velocidad, float dt, float minimo,
                              float maximo) {
    // Spreading the fingers makes the lens smaller, which closes in. From 100 to 110 pixels at
    // speed 4 and dt 1/60, lens 20 becomes about 19.33.
    float l = lente + (antes - ahora) * velocidad * dt;
    l = std::max(l, 1.0f);
    return Clamp(l, minimo, maximo);
}

Vec3 Controles::PasoTeclas(Vec3 p, Vec2 teclas, float yaw, float velocidad, float dt) {
    const float largo = teclas.Length();
    if (largo <= 0) return p;
    // The same turn as a drag's, the other way: the view goes where the arrow points, and a
    // diagonal is no faster than a straight move.
    const float c = std::cos(yaw * kDegToRad), s = std::sin(yaw * kDegToRad);
    const Vec2 d{teclas.x / largo, teclas.y / largo};
    const Vec3 v{c * d.x + s * d.y, 0, -s * d.x + c * d.y};
    return p + v * (velocidad * dt);
}

Vec3 Controles::CorrimientoZoom(Vec3 centro, Vec3 bajoPuntero, float antes, float despues) {
    // In an orthographic view a ground point's offset from the centre scales with the lens.
    if (antes <= 0) return {};
    return (bajoPuntero - centro) * (1 - despues / antes);
}

Vec3 Controles::PasoDeslizar(Vec3 p, Vec3 destino, float dt) {
    // Closes a share of the remaining way, about 13% per frame at 60 frames per second, so the
    // glide slows as it arrives. The clamp stops a frame longer than 1/8 second from overshooting.
    return Vec3::Lerp(p, destino, Clamp(kDeslizarPorSegundo * dt, 0, 1));
}

float Controles::PasoZoom(float lente, float objetivo, float dt) {
    const float paso = kZoomPorSegundo * dt;
    // Returns the target itself rather than a sum close to it, because RutinaZoom ends on exact
    // equality.
    if (std::fabs(objetivo - lente) <= paso) return objetivo;
    return lente + (objetivo > lente ? paso : -paso);
}

// ---------------------------------------------------------------- lifecycle

void Controles::Awake() {
    UsarTablaToques(*tabla_);
    MARGEN = MargenHotel;
    CalcularLimites();
    // Switching from the ship lands in the hotel, the zone a game starts in.
    Nave = 1;
    CambiarPosicion();
    StartCoroutine(DampTrasUnFrame());
}

// CambiarPosicion sets the damping to 0 for its jump; waiting one frame leaves it off for that
// frame before it returns to 1.
Routine Controles::DampTrasUnFrame() {
    co_await NextFrame();
    CambioDamp();
}

// Without a rig the last copied zoom stands in, and PonerLente has no effect.
float Controles::Lente() const { return cam ? cam->lensSize : zoom; }

void Controles::PonerLente(float lente) {
    if (cam) cam->lensSize = lente;
}

void Controles::CalcularLimites() { Limites = Limitesde(Pendiente, MARGEN, ZOOM, Lente()); }

void Controles::CambiarPosicion() {
    sinRetraso_ = 0;  // the jump's own damping is the view switch's to restore
    if (cam) cam->damping = 0;
    if (Nave == 0) {
        Nave = 1;
        MARGEN = MargenNave;
    } else {
        Nave = 0;
        MARGEN = MargenHotel;
    }
    if (SeguirCamara) SeguirCamara->localPosition = PosicionTransporte[static_cast<size_t>(Nave)];
    PonerLente(ZoomZona[static_cast<size_t>(Nave)]);
    VelocidadDedo = Lente() * kVelocidadPorZoom;
    CalcularLimites();
}

void Controles::CambioDamp() {
    if (cam) cam->damping = 1;
}

void Controles::EmpezarTuto() {
    if (Musica::Inst) Musica::Inst->PlayNave();
    Nave = 1;
    MARGEN = MargenNave;
    if (SeguirCamara) SeguirCamara->localPosition = PosicionTransporte[1];
    PonerLente(ZoomZona[1]);
    CalcularLimites();
}

// The guide's first words are said over the player's ship, so the glide closes in on its deck.
void Controles::IniciarTuto() {
    // Starting from the ship's entry lens of 47, the 32 units down to 15 take a little over a
    // second at 30 units per second.
    ZoomA(kZoomTutorial);
    const float altura = SeguirCamara ? SeguirCamara->localPosition.y : 0;
    const Vec3 nave = PosicionTransporte[1];
    DeslizarA({nave.x, altura, nave.z});
}

void Controles::Update() {
    zoom = Lente();
    if (sinRetraso_ > 0 && --sinRetraso_ == 0) CambioDamp();
    const auto& toques = engine().input.touches();
    // Where a touch began is noted even while a window holds the camera: the press that closes the
    // window opens the gate before its release, and that release must not tap what lies behind.
    if (toques.size() == 1 && toques[0].phase == TouchPhase::Began) {
        NoClick = false;
        NoUI = !Moverse || !engine().ui().HitTest(toques[0].position).empty();
    }
    if (!Moverse) return;
    if (toques.size() == 1) UnDedo(toques[0]);
    else if (toques.size() >= 2) DosDedos(toques[0], toques[1]);
    Teclado();
}

void Controles::Teclado() {
    const float dt = static_cast<float>(engine().time.deltaTime);
    if (TeclasZoom != 0)
        CambiarLente(Clamp(Lente() + TeclasZoom * kZoomTeclas * dt, MinimoZoom, ZoomMax[static_cast<size_t>(Nave)]));
    if ((Teclas.x != 0 || Teclas.y != 0) && SeguirCamara) {
        const float yaw = mainCamara ? mainCamara->rotation.y : 0;
        const Vec3 p = PasoTeclas(SeguirCamara->localPosition, Teclas, yaw, Lente() * kTeclasPorLente, dt);
        SeguirCamara->localPosition = Limitar(p, Limites);
    }
}

// A new lens from a pinch or the zoom keys: the pan speed and the limits follow, and the focus
// stays inside them.
void Controles::CambiarLente(float lente) {
    PonerLente(lente);
    VelocidadDedo = Lente() * kVelocidadPorZoom;
    CalcularLimites();
    if (SeguirCamara) SeguirCamara->localPosition = Limitar(SeguirCamara->localPosition, Limites);
}

void Controles::UnDedo(const Touch& t) {
    switch (t.phase) {
        case TouchPhase::Began:
            break;  // noted in Update
        case TouchPhase::Moved: {
            NoClick = true;
            Distancia = t.deltaPosition.Length();
            if (!SeguirCamara) break;
            if (t.mouse && mainCamara) {
                ArrastreRaton(t);
                break;
            }
            const float yaw = mainCamara ? mainCamara->rotation.y : 0;
            const float dt = static_cast<float>(engine().time.deltaTime);
            Vec3 p = PasoArrastre(SeguirCamara->localPosition, t.deltaPosition, yaw, VelocidadDedo, dt,
                                  &DireccionDeslizar);
            SeguirCamara->localPosition = Limitar(p, Limites);
            break;
        }
        case TouchPhase::Ended:
            if (!NoClick && !ZoomFin && !NoUI) Tocar(t.position);
            ZoomFin = false;
            break;
        default:
            break;
    }
}

// The ground the pointer holds moves with it: the focus moves by the ground's step between the
// pointer's last and current points (rays of an orthographic view are parallel, so any horizontal
// plane gives the same step), and the rig follows without lag while the button is held.
void Controles::ArrastreRaton(const Touch& t) {
    const Vec3 paso = Suelo(t.position) - Suelo(t.position - t.deltaPosition);
    DireccionDeslizar = paso;
    SeguirCamara->localPosition = Limitar(SeguirCamara->localPosition - paso, Limites);
    SinRetraso();
}

Vec3 Controles::Suelo(Vec2 pantalla) const {
    const Ray r = mainCamara->ScreenPointToRay(pantalla);
    const float altura = SeguirCamara ? SeguirCamara->position().y : 0;
    if (std::fabs(r.direction.y) < 1e-6f) return r.origin;
    const float k = (altura - r.origin.y) / r.direction.y;
    return r.origin + r.direction * k;
}

void Controles::SinRetraso() {
    if (!cam) return;
    cam->damping = 0;
    sinRetraso_ = 2;  // this frame's follow and the next, then smooth again
}

void Controles::ZoomHacia(float factor, Vec2 pantalla) {
    if (!Moverse || !cam || !(factor > 0)) return;
    const float antes = Lente();
    const float despues = Clamp(antes * factor, MinimoZoom, ZoomMax[static_cast<size_t>(Nave)]);
    if (despues == antes) return;
    if (SeguirCamara && mainCamara) {
        const Vec2 centro{static_cast<float>(engine().screenWidth) * 0.5f,
                          static_cast<float>(engine().screenHeight) * 0.5f};
        SeguirCamara->localPosition += CorrimientoZoom(Suelo(centro), Suelo(pantalla), antes, despues);
    }
    CambiarLente(despues);
    SinRetraso();
}

void Controles::DosDedos(const Touch& a, const Touch& b) {
    const Vec2 antesA = a.position - a.deltaPosition, antesB = b.position - b.deltaPosition;
    const float antes = (antesA - antesB).Length(), ahora = (a.position - b.position).Length();
    const float dt = static_cast<float>(engine().time.deltaTime);
    CambiarLente(ZoomPellizco(Lente(), antes, ahora, VelocidadZoom, dt, MinimoZoom, ZoomMax[static_cast<size_t>(Nave)]));
    ZoomFin = true;
}

// ---------------------------------------------------------------- taps

// One tap opens one menu: the first building the ray reaches.
void Controles::Tocar(Vec2 pantalla) {
    if (Moverse)
        if (const std::optional<Alcance> a = Alcanzar(pantalla)) Abrir((*tabla_)[a->fila], a->edificio, a->punto);
    ZoomFin = false;
}

std::optional<Controles::Alcance> Controles::Alcanzar(Vec2 pantalla) const {
    if (!mainCamara) return std::nullopt;
    const Ray rayo = mainCamara->ScreenPointToRay(pantalla);
    const auto& tabla = *tabla_;
    for (size_t i = 0; i < tabla.size() && i < capas_.size(); ++i) {
        const auto hit = engine().physics.Raycast(rayo, {capas_[i]});
        if (!hit) continue;
        GameObject* tocado = &hit->collider->gameObject();
        GameObject* dueno = tabla[i].enPadre ? tocado->parent() : tocado;
        // An object without the building's component is passed over: clearing the gate without a
        // menu to set it again would freeze the camera.
        Edificio edificio = dueno ? tabla[i].edificio(*dueno) : Edificio{};
        if (edificio.componente) return Alcance{i, std::move(edificio), hit->point};
    }
    return std::nullopt;
}

void Controles::Abrir(const FilaToque& fila, const Edificio& edificio, Vec3 punto) {
    Moverse = false;
    if (MenuArea::Inst && fila.modo == ModoMenu::Hotel) MenuArea::Inst->Hotel();
    if (MenuArea::Inst && fila.modo == ModoMenu::Nave) MenuArea::Inst->Nave();
    GanchoTutorial(fila, edificio);
    edificio.abrir();
    if (fila.gancho == Gancho::Habitacion && MenuHabitacion::Inst) MenuHabitacion::Inst->CambioAMejoras();

    const Vec2 r = edificio.rectificacion;
    const float altura = SeguirCamara ? SeguirCamara->localPosition.y : 0;
    DeslizarA({punto.x - r.x, altura, punto.z - r.y});
    // A building without a zoom of its own keeps the current one.
    if (edificio.zoom > 0) ZoomA(edificio.zoom);
    else AvisarUnaVez(fila.capa, "Zoom above 0");
    if (Efectos::Inst) Efectos::Inst->Sonido2D(sound::kBuildingMenuOpen);
}

void Controles::GanchoTutorial(const FilaToque& fila, const Edificio& edificio) {
    const WroldTimeAPI* w = WroldTimeAPI::Inst;
    if (!w || fila.gancho == Gancho::Ninguno) return;
    auto cambio = [](int paso) {
        if (Tutorial::Inst) Tutorial::Inst->Cambio(paso);
    };
    switch (fila.gancho) {
        case Gancho::Habitacion:
            if (w->Primero == 1 && !w->Habitacion &&
                edificio.habitacion == kHabitacionTutorial)
                cambio(kTutoHabitacion);
            break;
        case Gancho::Invernadero:
            if (w->Invernadero == 0) cambio(kTutoInvernaderoPrimero);
            else if (w->Invernadero == 2) cambio(kTutoInvernaderoSemillas);
            break;
        case Gancho::Almacen:
            if (!w->Almacen) cambio(kTutoAlmacen);
            break;
        case Gancho::Ninguno:
            break;
    }
}

// ---------------------------------------------------------------- glides

void Controles::DeslizarA(Vec3 destino) {
    // Stops the running glide first, as two routines would otherwise pull the focus towards
    // different targets.
    StopCoroutine(deslizar_);
    deslizar_ = StartCoroutine(RutinaDeslizar(destino));
}

void Controles::ZoomA(float objetivo) {
    StopCoroutine(zoom_);
    zoom_ = StartCoroutine(RutinaZoom(objetivo));
}

Routine Controles::RutinaDeslizar(Vec3 destino) {
    // No clamp while gliding: a building near the border may leave the focus outside the limits
    // until the next drag.
    while (SeguirCamara && Vec3::Distance(SeguirCamara->localPosition, destino) > kLlegadaDeslizar) {
        // Each step covers only part of the way, so the loop ends within kLlegadaDeslizar of the
        // target and not exactly on it.
        SeguirCamara->localPosition =
            PasoDeslizar(SeguirCamara->localPosition, destino, static_cast<float>(engine().time.deltaTime));
        co_await NextFrame();
    }
}

Routine Controles::RutinaZoom(float objetivo) {
    while (cam && cam->lensSize != objetivo) {
        PonerLente(PasoZoom(Lente(), objetivo, static_cast<float>(engine().time.deltaTime)));
        // Refreshed every frame of the glide, while the pan speed waits for the final lens after
        // the loop.
        CalcularLimites();
        co_await NextFrame();
    }
    VelocidadDedo = Lente() * kVelocidadPorZoom;
}

// ---------------------------------------------------------------- reflection

void Controles::Reflect(Reflector& r) {
    r.Field("Moverse", Moverse);
    r.Field("SeguirCamara", SeguirCamara);
    r.Field("cam", cam);
    r.Field("mainCamara", mainCamara);
    r.Field("Nave", Nave);
    r.Field("NoClick", NoClick);
    r.Field("NoUI", NoUI);
    r.Field("ZoomFin", ZoomFin);
    r.Field("DireccionDeslizar", DireccionDeslizar);
    r.Field("Distancia", Distancia);
    r.Field("VelocidadDedo", VelocidadDedo);
    r.Field("VelocidadZoom", VelocidadZoom);
    r.Field("MinimoZoom", MinimoZoom);
    r.Field("ZoomMax", ZoomMax);
    r.Field("ZoomZona", ZoomZona);
    r.Field("PosicionTransporte", PosicionTransporte);
    r.Field("ZOOM", ZOOM);
    r.Field("Pendiente", Pendiente);
    r.Field("MargenHotel", MargenHotel);
    r.Field("MargenNave", MargenNave);
    r.Field("MARGEN", MARGEN);
    r.Field("Limites", Limites);
    r.Field("zoom", zoom);
    r.Field("Teclas", Teclas);
    r.Field("TeclasZoom", TeclasZoom);
    r.Method("CambiarPosicion", [this] { CambiarPosicion(); });
    r.Method("CambioDamp", [this] { CambioDamp(); });
    r.Method("EmpezarTuto", [this] { EmpezarTuto(); });
    r.Method("IniciarTuto", [this] { IniciarTuto(); });
    r.Method("ZoomHacia", [this](float factor, float x, float y) { ZoomHacia(factor, {x, y}); });
}

}  // namespace nebula
