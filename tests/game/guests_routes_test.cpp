// The route network on the real map: a walker follows each of the 76 routes point by point, through
// the intersections in the order the route lists them, and ends at the final target of its last
// intersection. A misplaced or missing lane point shows up here as a route that does not arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/Caminante.h"
#include "guests/GestorRutas.h"
#include "guests/Interseccion.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "areas/MapScene.h"

namespace nebula {
namespace {

// Notes which intersection owns each point it reaches.
class CaminantePrueba final : public Caminante {
    NEBULA_COMPONENT(CaminantePrueba)
public:
    std::vector<int> pasos;

protected:
    void AlTocarPunto(GameObject& punto) override { pasos.push_back(std::stoi(punto.parent()->name)); }
};

constexpr double kDt = 1.0 / 30;

class Routes : public ::testing::Test {
protected:
    Routes() : data(LoadGameData(NEBULA_DATA_DIR)) {
        engine.platform = &view;
        RegisterPrefabs(engine, *data);
        engine.Build([&] {
            GameObject* world = engine.CreateObject("Hotel");
            SceneContext ctx{engine, *data, world, nullptr, nullptr};
            BuildMap(ctx);
            GameObject* o = engine.CreateObject("Caminante", world);
            o->AddComponent<NavAgent>()->speed = 6;
            o->AddComponent<SphereCollider>()->radius = 0.3f;
            walker = o->AddComponent<CaminantePrueba>();
        });
        engine.Step(kDt);
    }

    Interseccion& At(int n) { return *GestorRutas::Inst->Intersecciones[static_cast<size_t>(n)]; }

    // Walks `ruta` from its first intersection's final target; true once the walker stands at the
    // last one's, with every point of the route reached.
    bool Walk(const Recorrido& ruta, double seconds = 60) {
        walker->pasos.clear();
        walker->gameObject().GetComponent<NavAgent>()->Warp(At(ruta.front()).Destino->position());
        engine.Step(kDt);  // leave whatever the walker touched where it stood
        walker->Recorrer(ruta);
        const Vec3 end = At(ruta.back()).Destino->position();
        for (double t = 0; t < seconds; t += kDt) {
            engine.Step(kDt);
            if (walker->pasos.size() == ruta.size() && (walker->gameObject().position() - end).Length() < 0.05f)
                return true;
        }
        return false;
    }

    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
    std::shared_ptr<GameData> data;
    CaminantePrueba* walker = nullptr;
};

TEST_F(Routes, EveryDeclaredRouteIsWalkedThroughItsIntersectionsToItsEnd) {
    ASSERT_EQ(TablaRutas().size(), 76u);
    for (const Recorrido& ruta : TablaRutas()) {
        const std::string name = std::to_string(ruta.front()) + " -> " + std::to_string(ruta.back());
        EXPECT_EQ(GestorRutas::Inst->Rutas[ruta.front()][ruta.back()], ruta) << name;
        EXPECT_TRUE(Walk(ruta)) << name << " did not arrive; it stopped after " << walker->pasos.size() << " points";
        EXPECT_EQ(walker->pasos, std::vector<int>(ruta.begin(), ruta.end())) << name;
        EXPECT_EQ(walker->Posicion, 0) << name;
    }
}

TEST_F(Routes, TheTableIsSizedByTheIntersectionsAndLeavesUndeclaredPairsEmpty) {
    const GestorRutas& red = *GestorRutas::Inst;
    ASSERT_EQ(red.Intersecciones.size(), 24u);
    for (size_t n = 0; n < 24; ++n) {
        ASSERT_TRUE(red.Intersecciones[n]) << n;
        EXPECT_EQ(red.Intersecciones[n]->gameObject().name, std::to_string(n));
    }
    EXPECT_TRUE(red.Rutas[3][5].empty());
    EXPECT_EQ(red.Rutas[0][17], (Recorrido{0, 10, 8, 17}));
    EXPECT_EQ(red.Rutas[17][0], (Recorrido{17, 8, 9, 10, 0}));
}

TEST_F(Routes, ANeighbourMissingFromTheMapStopsTheWalkerThereInsteadOfSkippingAhead) {
    // Room 1 to the restaurant is 1-18; without 1's way to 18 the walker reaches room 1's origin only.
    Interseccion& room1 = At(1);
    for (int& q : room1.Rutas)
        if (q == 18) q = 99;
    EXPECT_FALSE(Walk({1, 18}, 5));
    EXPECT_EQ(walker->pasos, std::vector<int>{1});
}

TEST_F(Routes, TheLiveNetworkHandsOutTheMapsNamedIntersections) {
    const NodosRuta& n = GestorRutas::Nodos();
    EXPECT_TRUE(n == data->map.nodos);
    const Recorrido* ida = GestorRutas::Ruta(n.Elevador, n.Esclusa);
    ASSERT_TRUE(ida && !ida->empty());
    EXPECT_EQ(ida->back(), n.Esclusa);
}

}  // namespace
}  // namespace nebula
