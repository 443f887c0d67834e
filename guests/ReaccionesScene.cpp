/*
 * Builds the reaction bubbles and the gold pop-ups from the laundry data. For each kind it
 * registers a prefab under a fixed name, then creates a manager object under ctx.world and hands
 * it that prefab with its settings. The gold manager also gets a tilted surface for its pop-ups.
 */
#include "guests/ReaccionesScene.h"

#include "core/Animator.h"
#include "core/GameObject.h"
#include "guests/GestorExtraOro.h"
#include "guests/GestorReacciones.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// The floor-laid surface: turned so that its local x and y run along the world's x and z and its
// local −z points up.
const Vec3 kTumbada{90, 0, 0};

}  // namespace

void BuildReacciones(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const LaundryFile& d = ctx.data.laundry;

    const Prefab& burbuja = RequirePrefab(e, d.Reacciones.bubbleModel);
    const Prefab* reaccion = e.FindPrefab("Reaccion");
    // A prefab found by name is reused, so a second build does not register it again, while the
    // managers are created anew on each call.
    if (!reaccion)
        reaccion = e.RegisterPrefab("Reaccion", [&e, &burbuja](GameObject& root) {
            e.Instantiate(burbuja, &root)->name = "Burbuja";
            root.AddComponent<Reaccion>()->Imagen = e.CreateObject("Imagen", &root);
        });
    GameObject* gr = e.CreateObject("GestorReacciones", ctx.world);
    auto* reac = gr->AddComponent<GestorReacciones>();
    reac->PrefabReaccion = reaccion;
    for (const auto& s : d.Reacciones.sprites) reac->ReaccionesSprites.push_back(SpritesReaccion{s});
    reac->ReaccionFeliz = d.Reacciones.ReaccionFeliz;
    reac->ReaccionEnfado = d.Reacciones.ReaccionEnfado;
    reac->Rectificacion = d.Reacciones.Rectificacion;

    RegistrarControladorMoneda(e, d.Monedas.duracion, d.Monedas.sonido);
    const Prefab& moneda = RequirePrefab(e, d.Monedas.model);
    const Prefab* oro = e.FindPrefab("ExtraGold");
    // Copied into a local so that the builder below holds the number itself and no reference into
    // the scene data.
    const float sube = d.Monedas.altura;
    if (!oro)
        oro = e.RegisterPrefab("ExtraGold", [&e, &moneda, sube](GameObject& root) {
            e.Instantiate(moneda, &root)->name = "Moneda";
            root.AddComponent<Animator>()->controller = "Moneda";
            // Dividing cancels that scale: a rise of 0.54 becomes 2 local units, which drawn at
            // 0.27 is 0.54 again.
            root.AddComponent<AnimDinero>()->Altura = sube / 0.27f;  // the pop-up is drawn at scale 0.27
        });
    GameObject* ge = e.CreateObject("GestorExtraOro", ctx.world);
    GameObject* superficie = e.CreateObject("PadreSliders", ctx.world);
    // With the tilt, local point (3, 5, 0) on this surface lies at x 3, z 5 and the coins' height,
    // measured from ctx.world.
    superficie->localPosition = {0, d.Monedas.altura, 0};
    superficie->localEulerAngles = kTumbada;
    auto* extra = ge->AddComponent<GestorExtraOro>();
    extra->GoldPre = oro;
    extra->PadreSliders = superficie;
    extra->Rectificacion = d.Monedas.Rectificacion;
}

}  // namespace nebula
