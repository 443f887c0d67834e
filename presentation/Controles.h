#pragma once
// The camera and touch input: one finger drags the focus point over the map, two fingers pinch the
// zoom, and a tap on a building glides the camera to it and opens its menu. The map has two zones
// (0 hotel, 1 ship), each with its own entry point, zoom range and pan limits; the limits widen as
// the lens closes in. `Moverse` is the one gate: while it is clear nothing here moves or opens.
// A mouse is not a finger: its drag keeps the ground point under the pointer, and its wheel (or a
// right-drag) zooms toward the pointer without being a pinch, so the next click is a tap.
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "core/Singleton.h"
#include "presentation/SoundIds.h"

namespace nebula {

class CameraRig;
class GameObject;
struct Touch;

class Controles final : public Singleton<Controles> {
    NEBULA_COMPONENT(Controles)
public:
    // The camera's one instance goes by this name; it is the same pointer as Inst.
    static inline Controles*& Instance = Singleton<Controles>::Inst;

    using Cuatro = std::array<float, 4>;  // 0 upper x, 1 lower x, 2 upper z, 3 lower z

    static constexpr float kVelocidadPorZoom = 0.07462687f;  // pan speed per unit of lens size (4 / 53.6)
    static constexpr float kDeslizarPorSegundo = 8;         // share of the way a point glide closes per second
    static constexpr float kLlegadaDeslizar = 0.02f;        // a point glide ends this close to its target
    static constexpr float kZoomPorSegundo = 30;            // lens units a zoom glide moves per second
    static constexpr float kZoomTutorial = 15;              // lens size of the tutorial's opening glide
    // The keyboard: the arrows pan one lens size a second (the view moves about half its own height
    // a second at any zoom), and + / − cover the hotel's whole zoom range (6 to 32) in about two
    // seconds.
    static constexpr float kTeclasPorLente = 1;
    static constexpr float kZoomTeclas = 12;
    // The wheel: each notch up multiplies the lens by 1 / 1.15 (closer), each notch down by 1.15.
    static constexpr float kPasoRueda = 1.15f;
    static float FactorRueda(float muescas) { return std::pow(kPasoRueda, -muescas); }

    // What a tap on a building's layer does before its action.
    enum class ModoMenu { Igual, Hotel, Nave };           // area menu mode: unchanged, hotel, ship
    enum class Gancho { Ninguno, Habitacion, Invernadero, Almacen };  // tutorial hook
    // What a tap reaches on a building: its component, the operation that opens its menu, and where
    // the camera goes.
    struct Edificio {
        Component* componente = nullptr;  // none: the object holds no such building
        std::function<void()> abrir;
        Vec2 rectificacion;  // subtracted from the tapped point
        float zoom = 0;      // the lens size its menu wants; 0 keeps the current one
        int habitacion = -1;  // the room's number, for a room
    };
    struct FilaToque {
        const char* capa;    // layer of the tap volume
        bool enPadre;        // the component sits on the hit object's parent (else on the hit object)
        ModoMenu modo;
        Edificio (*edificio)(GameObject&);  // the building's component on that object, and its menu
        Gancho gancho;
    };
    // Tried in this order, one ray per layer.
    static const std::vector<FilaToque>& TablaToques();
    // Another table in its place: a scene of stand-in buildings (the camera's tests) brings its own.
    void UsarTablaToques(const std::vector<FilaToque>& tabla);

    bool Moverse = true;                  // camera control enabled; a window clears it while open
    Ref<GameObject> SeguirCamara;         // the focus point the rig follows
    Ref<CameraRig> cam;                   // the rig; its lens size is the zoom
    Ref<CameraRig> mainCamara;            // the rendering camera: its yaw and its screen rays
    int Nave = 0;                         // zone: 0 hotel, 1 ship
    bool NoClick = false;                 // the current touch has moved
    bool NoUI = false;                    // the current touch began over the user interface
    bool ZoomFin = false;                 // a pinch happened: the next touch end is no tap
    Vec3 DireccionDeslizar;               // the current drag step in world space
    float Distancia = 0;                  // length of the current drag step in screen units
    float VelocidadDedo = 0;              // pan speed
    float VelocidadZoom = 4;              // pinch speed: lens units per pixel of spread per second
    float MinimoZoom = 6;                 // closest lens size
    std::array<float, 2> ZoomMax{32, 47};         // widest lens size by zone
    // Lens size on entering a zone. The ship is entered closer than its widest, 47, so that its deck
    // and machines fill the window; zooming out still reaches 47.
    std::array<float, 2> ZoomZona{14.06f, 22};
    std::array<Vec3, 2> PosicionTransporte{Vec3{-27.8f, 0, -6.7f}, Vec3{98.487396f, 0, -103.205f}};
    float ZOOM = 30;                              // lens size at which the limits equal the margins
    Cuatro Pendiente{0.5f, -0.425f, 1.365f, -1.36f};
    Cuatro MargenHotel{10, -70, 15, -10};
    Cuatro MargenNave{110, 90, -80, -125};
    Cuatro MARGEN{};
    Cuatro Limites{};
    float zoom = 0;                               // the lens size, copied every frame
    // Keys held this frame, set by the desktop program: the arrows as x right and y up (each −1, 0
    // or 1), and the zoom keys as −1 (+, closer), 0 or 1 (−, wider).
    Vec2 Teclas;
    float TeclasZoom = 0;

    void Awake() override;
    void Update() override;

    void CambiarPosicion();
    void CambioDamp();
    void EmpezarTuto();
    void IniciarTuto();
    // Starts the glides; a new glide of the same kind replaces the running one.
    void DeslizarA(Vec3 destino);
    void ZoomA(float objetivo);
    // A tap at a screen point: the tap table, as a touch that neither moved nor followed a pinch.
    void Tocar(Vec2 pantalla);
    // What a tap at a screen point would open, without opening it: the first table row whose layer
    // the ray hits on an object that holds that row's building.
    struct Alcance {
        size_t fila = 0;
        Edificio edificio;
        Vec3 punto;
    };
    std::optional<Alcance> Alcanzar(Vec2 pantalla) const;
    // The mouse's zoom (a wheel notch, a right-drag): the lens is multiplied by `factor` within the
    // zone's range and the ground point under `pantalla` stays where it is on the screen.
    void ZoomHacia(float factor, Vec2 pantalla);
    void CalcularLimites();

    // ---- the arithmetic, on plain values ----
    static Cuatro Limitesde(const Cuatro& pendiente, const Cuatro& margen, float zoomReferencia, float lente);
    static Vec3 Limitar(Vec3 p, const Cuatro& limites);
    // One frame of a drag by the finger's movement `delta` under a camera of this yaw (degrees);
    // `direccion` gets the step in world space.
    static Vec3 PasoArrastre(Vec3 p, Vec2 delta, float yaw, float velocidadDedo, float dt, Vec3* direccion = nullptr);
    // The lens after one frame of a pinch whose spread went from `antes` to `ahora` pixels.
    static float ZoomPellizco(float lente, float antes, float ahora, float velocidad, float dt, float minimo, float maximo);
    // One frame of held arrow keys: the focus moves towards screen direction `teclas` (x right, y up)
    // at `velocidad` world units a second, turned by the camera's yaw.
    static Vec3 PasoTeclas(Vec3 p, Vec2 teclas, float yaw, float velocidad, float dt);
    static Vec3 PasoDeslizar(Vec3 p, Vec3 destino, float dt);
    static float PasoZoom(float lente, float objetivo, float dt);
    // How far the view's centre moves when the lens goes from `antes` to `despues` so that the
    // ground point `bajoPuntero` stays put on the screen (`centro` is the ground point at the centre).
    static Vec3 CorrimientoZoom(Vec3 centro, Vec3 bajoPuntero, float antes, float despues);

    void Reflect(Reflector& r) override;

private:
    float Lente() const;
    void PonerLente(float lente);
    void UnDedo(const Touch& t);
    void ArrastreRaton(const Touch& t);
    Vec3 Suelo(Vec2 pantalla) const;  // the point of the focus's horizontal plane under a screen point
    void SinRetraso();                // the rig follows at once for the next frames (mouse input)
    void DosDedos(const Touch& a, const Touch& b);
    void Teclado();
    void CambiarLente(float lente);
    void Abrir(const FilaToque& fila, const Edificio& edificio, Vec3 punto);
    void GanchoTutorial(const FilaToque& fila, const Edificio& edificio);
    Routine RutinaDeslizar(Vec3 destino);
    Routine RutinaZoom(float objetivo);
    Routine DampTrasUnFrame();

    RoutineHandle deslizar_, zoom_;
    const std::vector<FilaToque>* tabla_ = &TablaToques();
    std::vector<int> capas_;  // layer id of each tap table row
    int sinRetraso_ = 0;      // frames left before the rig's smooth following comes back
};

}  // namespace nebula
