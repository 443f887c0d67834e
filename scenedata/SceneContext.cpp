/*
 * Finds, makes and places named scene objects for the builders. Two of the helpers look the name
 * up first and create an object only when the lookup fails, so repeated calls can share one
 * object; the other two make a new object on every call.
 */
#include "scenedata/SceneContext.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "platform/Log.h"
#include "scenedata/GameData.h"

namespace nebula {

GameObject* Edificio(const SceneContext& ctx, const std::string& name) {
    if (GameObject* o = ctx.world->Find(name)) return o;
    Log::Warn("the map has no building \"" + name + "\"; it stands at the hotel's origin");
    return ctx.engine.CreateObject(name, ctx.world);
}

GameObject* Hijo(Engine& e, GameObject* parent, const std::string& name) {
    if (GameObject* o = parent->Find(name)) return o;
    return e.CreateObject(name, parent);
}

GameObject* Punto(Engine& e, GameObject* parent, const std::string& name, Vec3 local, float yaw) {
    GameObject* o = e.CreateObject(name, parent);
    o->localPosition = local;
    o->localEulerAngles = {0, yaw, 0};
    return o;
}

GameObject* Modelo(Engine& e, const std::string& prefab, GameObject* parent, bool visible) {
    // RequirePrefab throws std::logic_error when no prefab of this name is registered.
    GameObject* o = e.Instantiate(RequirePrefab(e, prefab), parent);
    o->name = prefab;
    o->SetActive(visible);
    return o;
}

}  // namespace nebula
