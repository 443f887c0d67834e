#include <stdexcept>

#include "core/Engine.h"
#include "core/Shape.h"
#include "scenedata/GameData.h"
#include "scenedata/Widgets.h"

namespace nebula {
namespace {

// A part without a shape still becomes an object, so it can hold and move its children, whose
// transforms are local to it.
void BuildPart(Engine& e, GameObject& parent, const PrefabPart& p, const Palette& palette) {
    GameObject* o = e.CreateObject(p.name, &parent);
    o->localPosition = p.position;
    o->localEulerAngles = p.rotation;
    o->localScale = p.scale;
    if (p.hasShape) {
        auto* m = o->AddComponent<MeshShape>();
        m->kind = p.shape;
        m->size = p.size;
        m->color = p.color.Resolve(palette);
    }
    for (auto& c : p.children) BuildPart(e, *o, c, palette);
}

// The builder keeps its own copy of the parts and palette, so prefabs outlive the data they came from.
void Register(Engine& e, const std::string& name, const PrefabDef& def, const Palette& palette) {
    e.RegisterPrefab(name, [&e, parts = def.parts, palette](GameObject& root) {
        for (auto& p : parts) BuildPart(e, root, p, palette);
    });
}

}  // namespace

void RegisterPrefabs(Engine& engine, const GameData& data) {
    for (auto& [name, def] : data.prefabs)
        if (def.roles.empty() && !def.widget) Register(engine, name, def, {});
    for (size_t t = 0; t < data.furniture.size(); ++t) {
        const FurnitureType& type = data.furniture[t];
        const PrefabDef& model = data.prefabs.at(type.model);
        for (size_t c = 0; c < type.classes.size(); ++c) {
            Register(engine, type.classes[c].prefab, model, data.series[c].colors);
            LayeredSprite picture;
            for (const PictureShape& shape : type.picture)
                picture.push_back({shape.sprite, shape.min, shape.size, shape.color.Resolve(data.series[c].colors)});
            engine.RegisterSprite(type.classes[c].sprite, std::move(picture));
        }
    }
    for (auto& plant : data.plants)
        for (size_t k = 0; k < plant.stagePrefabs.size(); ++k)
            Register(engine, plant.stagePrefabs[k], data.prefabs.at(plant.stageTemplates[k]), plant.colors);
    // UI prefabs last, so the models keep the identities they had before there were any. Each can be
    // made by name as it is; a scene that wires one builds it from the data itself.
    for (auto& [name, def] : data.prefabs)
        if (def.widget)
            engine.RegisterPrefab(name, [&engine, w = *def.widget](GameObject& root) { ApplyWidget(engine, root, w, 0); });
}

const Prefab& RequirePrefab(const Engine& engine, const std::string& name) {
    if (const Prefab* p = engine.FindPrefab(name)) return *p;
    throw std::logic_error("prefab \"" + name +
                           "\" is not registered; RegisterPrefabs runs before scenes are built");
}

}  // namespace nebula
