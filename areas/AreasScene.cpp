#include "areas/AreasScene.h"

#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "guests/GestorNave.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr Vec3 kOficina{-20, 0, -4};
constexpr float kAlertaHeight = 4.5f;


}  // namespace

void BuildAreas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    e.CreateObject("GestorNave")->AddComponent<GestorNave>();

    GameObject* oficina = e.CreateObject("Oficina", ctx.world);
    oficina->localPosition = kOficina;
    auto* office = oficina->AddComponent<Oficina>();
    office->Alerta = e.Instantiate(RequirePrefab(e, "exclamacion"), oficina);
    office->Alerta->name = "Alerta";
    office->Alerta->localPosition = {0, kAlertaHeight, 0};
    office->Alerta->SetActive(false);

    e.CreateObject("Recibidor", ctx.world)->AddComponent<Recibidor>();
    e.CreateObject("Restaurante", ctx.world)->AddComponent<Restaurante>();
}

}  // namespace nebula
