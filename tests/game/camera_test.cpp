// The camera's arithmetic (pan limits, clamp, drag, pinch, glides) and its gestures on a small scene:
// which touches are taps, and which building a tap opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Physics.h"
#include "core/UIBuilder.h"
#include "presentation/Controles.h"
#include "presentation/PresentationScene.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

using C4 = Controles::Cuatro;

void ExpectNear4(const C4& got, const C4& want) {
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << "limit " << i;
}

TEST(CameraArithmetic, PanLimitsMoveOutwardAsTheLensClosesIn) {
    const Controles c;  // its default tables
    const struct {
        const char* what;
        C4 margen;
        float lente;
        C4 limites;
    } cases[] = {
        {"hotel at the reference lens: the margins", c.MargenHotel, 30, {10, -70, 15, -10}},
        {"hotel on entry", c.MargenHotel, 14.06f, {17.97f, -76.7745f, 36.7581f, -31.6784f}},
        {"hotel zoomed in to 20", c.MargenHotel, 20, {15, -74.25f, 28.65f, -23.6f}},
        {"hotel zoomed out to 32", c.MargenHotel, 32, {9, -69.15f, 12.27f, -7.28f}},
        // The ship's z range closes up at its widest lens: the entry point is the one z left.
        {"ship on entry", c.MargenNave, 47, {101.5f, 97.225f, -103.205f, -101.88f}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ExpectNear4(Controles::Limitesde(c.Pendiente, k.margen, c.ZOOM, k.lente), k.limites);
    }
}

TEST(CameraArithmetic, ClampKeepsXAndZInsideTheLimitsAndLeavesTheHeight) {
    const C4 lim{10, -70, 15, -10};
    const struct {
        Vec3 p, want;
    } cases[] = {
        {{0, 3, 0}, {0, 3, 0}},
        {{12, 3, -11}, {10, 3, -10}},
        {{-80, 0, 40}, {-70, 0, 15}},
        {{10, 0, 15}, {10, 0, 15}},
    };
    for (const auto& k : cases) EXPECT_EQ(Controles::Limitar(k.p, lim), k.want);
    // Limits that cross pin the point to the upper bound, as the ship's z range does at its widest.
    EXPECT_FLOAT_EQ(Controles::Limitar({0, 0, -90}, {1, -1, -103.205f, -101.88f}).z, -103.205f);
}

TEST(CameraArithmetic, DragMovesAgainstTheFingerTurnedByTheCameraYaw) {
    const struct {
        const char* what;
        Vec2 delta;
        float yaw, velocidad, dt;
        Vec3 want, direccion;
    } cases[] = {
        {"no yaw: right moves the focus left", {10, 0}, 0, 1, 0.1f, {-1, 0, 0}, {10, 0, 0}},
        {"no yaw: up moves the focus back", {0, 20}, 0, 1, 0.1f, {0, 0, -2}, {0, 0, 20}},
        {"a quarter turn: right is along −z", {10, 0}, 90, 1, 0.1f, {0, 0, 1}, {0, 0, -10}},
        {"never beyond the finger's own step", {3, 4}, 0, 100, 1, {-3, 0, -4}, {3, 0, 4}},
        {"a still finger does not move it", {0, 0}, 45, 1, 0.1f, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Vec3 dir;
        const Vec3 p = Controles::PasoArrastre({0, 0, 0}, k.delta, k.yaw, k.velocidad, k.dt, &dir);
        EXPECT_NEAR(p.x, k.want.x, 1e-4f);
        EXPECT_NEAR(p.z, k.want.z, 1e-4f);
        EXPECT_EQ(p.y, 0);
        EXPECT_NEAR(dir.x, k.direccion.x, 1e-4f);
        EXPECT_NEAR(dir.z, k.direccion.z, 1e-4f);
    }
}

TEST(CameraArithmetic, ArrowKeysMoveTheViewWhereTheyPointTurnedByTheCameraYaw) {
    const struct {
        const char* what;
        Vec2 teclas;
        float yaw;
        Vec3 want;
    } cases[] = {
        {"no yaw: right moves the focus right", {1, 0}, 0, {2, 0, 0}},
        {"no yaw: up moves the focus on", {0, 1}, 0, {0, 0, 2}},
        {"a quarter turn: right is along +z", {1, 0}, 90, {0, 0, -2}},
        {"a diagonal is no faster", {1, 1}, 0, {1.41421f, 0, 1.41421f}},
        {"no key, no move", {0, 0}, 30, {0, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Vec3 p = Controles::PasoTeclas({0, 1, 0}, k.teclas, k.yaw, 4, 0.5f);
        EXPECT_NEAR(p.x, k.want.x, 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_NEAR(p.z, k.want.z, 1e-4f);
    }
    // An arrow goes the opposite way to a drag in the same direction: the map follows a finger,
    // the view follows an arrow.
    const Vec3 arrastre = Controles::PasoArrastre({0, 0, 0}, {1, 0}, 35, 1, 1);
    const Vec3 tecla = Controles::PasoTeclas({0, 0, 0}, {1, 0}, 35, 1, 1);
    EXPECT_NEAR(arrastre.x, -tecla.x, 1e-5f);
    EXPECT_NEAR(arrastre.z, -tecla.z, 1e-5f);
}

TEST(CameraArithmetic, PinchStepsTheLensAndStopsAtTheZoneRange) {
    const float dt = 0.1f, v = 4;
    const struct {
        const char* what;
        float lente, antes, ahora, minimo, maximo, want;
    } cases[] = {
        {"spreading zooms in", 20, 100, 110, 6, 32, 16},
        {"closing zooms out", 20, 110, 100, 6, 32, 24},
        {"in beyond the closest stops there", 8, 100, 200, 6, 32, 6},
        {"out beyond the hotel's widest stops at 32", 30, 200, 100, 6, 32, 32},
        {"out beyond the ship's widest stops at 47", 40, 200, 100, 6, 47, 47},
        {"never below 1, whatever the closest", 3, 100, 200, 0.25f, 32, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_FLOAT_EQ(Controles::ZoomPellizco(k.lente, k.antes, k.ahora, v, dt, k.minimo, k.maximo), k.want);
    }
}

TEST(CameraArithmetic, GlidesCloseAShareOfTheWayAndArriveExactly) {
    // A point glide closes 8 × frame time of what is left, all of it from an eighth of a second.
    const struct {
        float dt, want;
    } punto[] = {{1.0f / 60, 10 - 10 * 8.0f / 60}, {0.1f, 2}, {0.125f, 0}, {0.5f, 0}};
    for (const auto& k : punto) EXPECT_NEAR(Controles::PasoDeslizar({10, 5, 0}, {0, 5, 0}, k.dt).x, k.want, 1e-4f);
    // A zoom glide moves 30 lens units a second and lands on its target, from either side.
    const struct {
        float lente, objetivo, dt, want;
    } lente[] = {{14, 8, 0.1f, 11}, {8, 14, 0.1f, 11}, {14, 13.5f, 0.1f, 13.5f}, {14, 14, 0.1f, 14}};
    for (const auto& k : lente) EXPECT_FLOAT_EQ(Controles::PasoZoom(k.lente, k.objetivo, k.dt), k.want);
}

// ---------------------------------------------------------------- gestures

// A stand-in building with the camera fields and a menu that counts its openings.
class Edificio final : public Component {
    NEBULA_COMPONENT(Edificio)
public:
    Vec2 RectificacionCamara{2, -1};
    float Zoom = 9;
    int Abierto = 0;
};

// The stand-in on an object; `conEdificio` false: the layer's object holds no building (the tap
// passes it over).
template <bool conEdificio>
Controles::Edificio Buscar(GameObject& o) {
    Edificio* b = conEdificio ? o.GetComponent<Edificio>() : nullptr;
    if (!b) return {};
    return {b, [b] { ++b->Abierto; }, b->RectificacionCamara, b->Zoom};
}

// Three layers in the real table's order.
const std::vector<Controles::FilaToque>& Tabla() {
    using M = Controles::ModoMenu;
    using G = Controles::Gancho;
    static const std::vector<Controles::FilaToque> tabla{
        {"Restaurante", true, M::Igual, Buscar<false>, G::Ninguno},
        {"Jardin", true, M::Igual, Buscar<true>, G::Ninguno},
        {"Recibidor", true, M::Igual, Buscar<true>, G::Ninguno},
    };
    return tabla;
}

class CameraScene : public ::testing::Test {
protected:
    void SetUp() override {
        e.Build([&] {
            GameObject* world = e.CreateObject("Hotel");
            const UIBuilder ui{e};
            GameObject* hud = ui.Canvas("HUD", 0);
            // A button in the lower-left corner, over the map.
            ui.Box(hud, "Boton", {0, 0}, {100, 100}, {120, 120}, "rounded", {1, 1, 1, 1});
            SceneContext ctx{e, data, world, hud, ui.Canvas("Ventanas", 10)};
            // Three buildings stacked on one spot, on layers in this order in the table: the first
            // row finds no building on its object, the next two do.
            restaurante = Poner(world, "Restaurante");
            jardin = Poner(world, "Jardin");
            recibidor = Poner(world, "Recibidor");
            BuildPresentation(ctx);
        });
        e.Step(1.0 / 60);
        c = Controles::Instance;
        ASSERT_NE(c, nullptr);
        c->UsarTablaToques(Tabla());
        c->SeguirCamara->localPosition = kSitio;
        e.mainCamera->SnapToFocus();
        edificio = e.mainCamera->WorldToScreen(kSitio);
    }

    Edificio* Poner(GameObject* world, const std::string& capa) {
        GameObject* o = e.CreateObject(capa, world);
        o->localPosition = kSitio;
        auto* b = o->AddComponent<Edificio>();
        GameObject* volumen = e.CreateObject("Toque", o);
        volumen->layer = e.LayerId(capa);
        volumen->AddComponent<BoxCollider>()->size = {4, 4, 4};
        return b;
    }

    void Frame() { e.Step(1.0 / 60); }
    void Tap(Vec2 p) {
        e.input.Press(0, p);
        Frame();
        e.input.Release(0, p);
        Frame();
    }

    static constexpr Vec3 kSitio{-30, 0, -5};
    GameData data;
    Engine e;
    Controles* c = nullptr;
    Edificio *restaurante = nullptr, *jardin = nullptr, *recibidor = nullptr;
    Vec2 edificio;
};

TEST_F(CameraScene, ATapOpensTheFirstBuildingInTableOrderAndGlidesToIt) {
    const float lente = e.mainCamera->lensSize;
    const auto hit = e.physics.Raycast(e.mainCamera->ScreenPointToRay(edificio), {e.LayerId("Jardin")});
    ASSERT_TRUE(hit);
    Tap(edificio);
    EXPECT_EQ(restaurante->Abierto, 0);
    EXPECT_EQ(jardin->Abierto, 1);
    EXPECT_EQ(recibidor->Abierto, 0) << "one tap opens one menu";
    EXPECT_FALSE(c->Moverse);
    for (int i = 0; i < 120; ++i) Frame();
    // The focus lands at the hit point less the building's offset, at its own height; the lens at
    // the building's zoom.
    EXPECT_NEAR(c->SeguirCamara->localPosition.x, hit->point.x - 2, 0.03f);
    EXPECT_NEAR(c->SeguirCamara->localPosition.z, hit->point.z + 1, 0.03f);
    EXPECT_EQ(c->SeguirCamara->localPosition.y, kSitio.y);
    ASSERT_NE(lente, 9);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, 9);
    EXPECT_NEAR(c->VelocidadDedo, 9 * Controles::kVelocidadPorZoom, 1e-5f);

    // While the menu holds the gate, taps and drags do nothing.
    const Vec3 antes = c->SeguirCamara->localPosition;
    Tap(e.mainCamera->WorldToScreen(kSitio));
    e.input.Press(0, {600, 300});
    Frame();
    e.input.Move(0, {700, 350});
    Frame();
    e.input.Release(0, {700, 350});
    Frame();
    EXPECT_EQ(jardin->Abierto, 1);
    EXPECT_EQ(c->SeguirCamara->localPosition, antes);
}

TEST_F(CameraScene, TouchesThatAreNoTapsOpenNothing) {
    const Vec2 boton{100, 100};
    const struct {
        const char* what;
        std::function<void()> gesto;
        bool noClick, noUI;
    } cases[] = {
        {"a drag that ends where it began",
         [&] {
             e.input.Press(0, edificio);
             Frame();
             e.input.Move(0, {edificio.x + 30, edificio.y});
             Frame();
             e.input.Move(0, edificio);
             Frame();
             e.input.Release(0, edificio);
             Frame();
         },
         true, false},
        {"lifting the last finger of a pinch on the building",
         [&] {
             e.input.Press(0, edificio);
             Frame();
             e.input.Press(1, {edificio.x + 100, edificio.y});
             Frame();
             e.input.Move(1, {edificio.x + 200, edificio.y});
             Frame();
             e.input.Release(1, {edificio.x + 200, edificio.y});
             Frame();
             e.input.Release(0, edificio);
             Frame();
         },
         false, false},
        {"a touch that begins on a button and ends on the building",
         [&] {
             e.input.Press(0, boton);
             Frame();
             e.input.Release(0, edificio);  // jumps there between two frames: no movement seen
             Frame();
         },
         false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.gesto();
        EXPECT_EQ(jardin->Abierto + recibidor->Abierto, 0);
        EXPECT_TRUE(c->Moverse);
        EXPECT_EQ(c->NoClick, k.noClick);
        EXPECT_EQ(c->NoUI, k.noUI);
        EXPECT_FALSE(c->ZoomFin) << "every touch end clears it";
    }
    // After all that, a plain tap still opens the menu.
    Tap(edificio);
    EXPECT_EQ(jardin->Abierto, 1);
}

TEST_F(CameraScene, ADragFollowsTheFingerAndClampsAGlideThatLeftTheLimits) {
    // A glide may leave the focus outside the limits (a building near the border) ...
    c->DeslizarA({40, 0, -5});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_GT(c->SeguirCamara->localPosition.x, c->Limites[0]);
    // ... and the next drag brings it back.
    e.input.Press(0, {640, 360});
    Frame();
    e.input.Move(0, {630, 360});
    Frame();
    EXPECT_TRUE(c->NoClick);
    EXPECT_FLOAT_EQ(c->SeguirCamara->localPosition.x, c->Limites[0]);
    EXPECT_FLOAT_EQ(c->Distancia, 10);
    e.input.Release(0, {630, 360});
    Frame();
}

TEST_F(CameraScene, HeldKeysPanAndZoomWithinTheLimitsAndOnlyWhileTheCameraMayMove) {
    const Vec3 antes = c->SeguirCamara->localPosition;
    const float lente = e.mainCamera->lensSize;
    c->Teclas = {1, 0};
    for (int i = 0; i < 30; ++i) Frame();
    // Half a second of the right arrow: half a lens size along the screen's right, which the camera's
    // yaw turns in the world.
    const Vec3 want = Controles::PasoTeclas(antes, {1, 0}, e.mainCamera->rotation.y, lente * Controles::kTeclasPorLente, 0.5f);
    EXPECT_NEAR(Vec3::Distance(c->SeguirCamara->localPosition, antes), 0.5f * lente, 0.05f);
    EXPECT_NEAR(c->SeguirCamara->localPosition.x, want.x, 0.05f);
    EXPECT_NEAR(c->SeguirCamara->localPosition.z, want.z, 0.05f);
    // On screen the view went right: the old focus point now lies left of the middle, at its height.
    e.mainCamera->SnapToFocus();
    const Vec2 viejo = e.mainCamera->WorldToScreen(antes), medio = e.mainCamera->WorldToScreen(c->SeguirCamara->localPosition);
    EXPECT_LT(viejo.x, medio.x - 50);
    EXPECT_NEAR(viejo.y, medio.y, 1);
    // Held long enough, the pan stops at the limit.
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FLOAT_EQ(c->SeguirCamara->localPosition.x, c->Limites[0]);
    c->Teclas = {};

    // + closes in down to the closest lens, with the pan speed and the limits following it.
    c->TeclasZoom = -1;
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, c->MinimoZoom);
    EXPECT_NEAR(c->VelocidadDedo, c->MinimoZoom * Controles::kVelocidadPorZoom, 1e-5f);
    ExpectNear4(c->Limites, Controles::Limitesde(c->Pendiente, c->MARGEN, c->ZOOM, c->MinimoZoom));
    // − goes out to the widest lens of the zone.
    c->TeclasZoom = 1;
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, c->ZoomMax[0]);

    // With a window open the keys do nothing.
    c->Moverse = false;
    const Vec3 quieto = c->SeguirCamara->localPosition;
    c->Teclas = {-1, -1};
    c->TeclasZoom = -1;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(c->SeguirCamara->localPosition, quieto);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, c->ZoomMax[0]);
}

// A mouse holds the ground: while the button drags, the point it pressed stays under the pointer
// (a finger keeps its own, slower rule, tested above).
TEST_F(CameraScene, AMouseDragKeepsTheGroundPointUnderThePointer) {
    const Vec2 desde{640, 360};
    const Vec2 pasos[] = {{700, 380}, {760, 330}, {560, 300}};
    const Vec3 suelo = c->SeguirCamara->position();  // the ground point at the middle of the screen
    ASSERT_NEAR(e.mainCamera->WorldToScreen(suelo).x, desde.x, 0.5f);
    e.input.Press(0, desde, true);
    Frame();
    for (const Vec2 p : pasos) {
        e.input.Move(0, p);
        Frame();
        Frame();  // the rig has followed
        const Vec2 ahora = e.mainCamera->WorldToScreen(suelo);
        EXPECT_NEAR(ahora.x, p.x, 0.5f);
        EXPECT_NEAR(ahora.y, p.y, 0.5f);
    }
    e.input.Release(0, pasos[2]);
    Frame();
    EXPECT_EQ(jardin->Abierto, 0) << "a drag is no tap";
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(e.mainCamera->damping, 1) << "smooth following comes back after the drag";
}

// The wheel zooms toward the pointer: the ground under it stays put, within the zone's range; it is
// no pinch, so the click after it is a tap.
TEST_F(CameraScene, TheWheelZoomsTowardThePointerAndTheNextClickIsATap) {
    const Vec2 puntero{900, 200};
    const Vec3 bajo = [&] {
        const Ray r = e.mainCamera->ScreenPointToRay(puntero);
        return r.origin + r.direction * ((kSitio.y - r.origin.y) / r.direction.y);
    }();
    const float lente = e.mainCamera->lensSize;
    c->ZoomHacia(Controles::FactorRueda(2), puntero);
    Frame();
    EXPECT_NEAR(e.mainCamera->lensSize, lente / (Controles::kPasoRueda * Controles::kPasoRueda), 1e-3f);
    const Vec2 ahora = e.mainCamera->WorldToScreen(bajo);
    EXPECT_NEAR(ahora.x, puntero.x, 0.5f);
    EXPECT_NEAR(ahora.y, puntero.y, 0.5f);
    for (int i = 0; i < 40; ++i) c->ZoomHacia(Controles::FactorRueda(-1), puntero);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, c->ZoomMax[0]);
    EXPECT_FALSE(c->ZoomFin);
    for (int i = 0; i < 3; ++i) Frame();

    // Back over the building, a plain click opens it.
    c->SeguirCamara->localPosition = kSitio;
    e.mainCamera->SnapToFocus();
    Tap(e.mainCamera->WorldToScreen(kSitio));
    EXPECT_EQ(jardin->Abierto, 1);
    // With a window open the wheel does nothing.
    const float abierta = e.mainCamera->lensSize;
    c->ZoomHacia(Controles::FactorRueda(3), puntero);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, abierta);
}

// A window's close button over a building: its press closes the window (the gate opens before the
// release), and the release must not open the building behind it.
TEST_F(CameraScene, AClickOnAWindowsCloseButtonNeverReachesTheBuildingBehindIt) {
    const UIBuilder ui{e};
    GameObject* ventanas = e.ui().FindUI("Ventanas");
    ASSERT_NE(ventanas, nullptr);
    GameObject* cerrar = ui.Box(ventanas, "Cerrar", {0, 0}, edificio, {80, 80}, "rounded", {1, 1, 1, 1});
    cerrar->AddComponent<Button>()->AddListener([&] {
        c->Moverse = true;
        cerrar->SetActive(false);
    });
    for (bool raton : {false, true}) {
        SCOPED_TRACE(raton ? "mouse" : "finger");
        c->Moverse = false;  // the window is open
        cerrar->SetActive(true);
        e.input.Press(0, edificio, raton);
        Frame();
        e.input.Release(0, edificio);
        Frame();
        EXPECT_FALSE(cerrar->activeSelf()) << "the click closed the window";
        EXPECT_TRUE(c->Moverse);
        EXPECT_EQ(jardin->Abierto, 0);
    }
    Tap(edificio);
    EXPECT_EQ(jardin->Abierto, 1) << "the next tap, on the building itself, opens it";
}

TEST_F(CameraScene, ZoneSwitchesLandOnEachZonesEntryPointLensAndMargins) {
    EXPECT_EQ(c->Nave, 0);
    c->CambiarPosicion();
    EXPECT_EQ(c->Nave, 1);
    EXPECT_EQ(c->SeguirCamara->localPosition, c->PosicionTransporte[1]);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, 22) << "the ship is entered at a lens that shows its deck";
    EXPECT_EQ(e.mainCamera->damping, 0) << "a zone switch jumps";
    EXPECT_EQ(c->MARGEN, c->MargenNave);
    EXPECT_NEAR(c->VelocidadDedo, 22 * Controles::kVelocidadPorZoom, 1e-5f);
    c->CambiarPosicion();
    EXPECT_EQ(c->Nave, 0);
    EXPECT_EQ(c->SeguirCamara->localPosition, c->PosicionTransporte[0]);
    EXPECT_FLOAT_EQ(e.mainCamera->lensSize, 14.06f);
    ExpectNear4(c->Limites, {17.97f, -76.7745f, 36.7581f, -31.6784f});
}

}  // namespace
}  // namespace nebula
