#pragma once
// The gift offer's panel on the HUD: it slides in from the right edge while the advert manager's
// slide animator asks for it ("Sacar") and out again, and shows the gem or the gold picture as its
// look animator says ("Gemas").
#include "core/Component.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace nebula {

class Animator;
class GameObject;
class RectTransform;

class OfertaRegalo final : public Component {
    NEBULA_COMPONENT(OfertaRegalo)
public:
    static constexpr float kDuracion = 0.4f;  // seconds of a full slide

    Ref<Animator> sacar, aspecto;
    Ref<RectTransform> panel;
    Ref<GameObject> Gemas, Oro;  // the two gift pictures
    Vec2 dentro, fuera;  // anchored positions when shown and when out of sight
    float t = 0;         // 0 out … 1 in

    void Update() override;
    void Colocar();

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
