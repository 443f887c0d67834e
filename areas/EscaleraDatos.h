#pragma once
// Building an area's ladder from its scene data, the one way every area's builder does it.
#include <cstddef>
#include <functional>
#include <vector>

#include "core/Ref.h"

namespace nebula {

class AreaMejorable;
class Engine;
class GameObject;
struct AreaData;
struct Mejora;
struct RungData;

// Fills the area's menu figures and its ladder records from the data: requirements and rewards now,
// placeholder prices (as many instalments as the price equation will set, so that saved instalment
// counts are checked against the right length) until the equation runs. `modelo(el, k, rung, m)` does
// what this area makes of rung k's model of element el.
void LlenarEscalera(AreaMejorable& area, const AreaData& data,
                    const std::function<void(size_t el, size_t k, const RungData& rung, Mejora& m)>& modelo);

// One level-up celebration under each of `where`, hidden until a level is bought.
std::vector<Ref<GameObject>> Celebraciones(Engine& e, const std::vector<GameObject*>& where);

}  // namespace nebula
