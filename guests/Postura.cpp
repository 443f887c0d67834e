/*
 * Each frame, the pose number in "Estado" becomes a full local position, rotation and scale
 * written over the object's own, so nothing of one pose lingers in the next. Without an Animator
 * on the same object the transform is left alone.
 */
#include "guests/Postura.h"

#include <cmath>

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "guests/NPC.h"

namespace nebula {

void Postura::Awake() { anim_ = gameObject().GetComponent<Animator>(); }

void Postura::Update() {
    if (!anim_) return;
    GameObject& o = gameObject();
    const int pose = anim_->GetInteger("Estado");
    t_ += static_cast<float>(engine().time.deltaTime);
    Vec3 p{0, 0, 0}, r{0, 0, 0}, s{1, 1, 1};
    switch (pose) {
        case NPC::kAndando: p.y = 0.05f * std::fabs(std::sin(t_ * 8)); break;
        case NPC::kSentado: p.y = -0.3f; s.y = 0.85f; break;
        case NPC::kComiendo: p.y = -0.3f; s.y = 0.85f; r.x = 8 * std::sin(t_ * 5); break;
        case NPC::kTumbado: {
            // A bed already turns the whole guest on its side; a lounger does not.
            const GameObject* raiz = o.parent();
            // remainder folds the angle into -180 to 180: a parent at 270 gives -90 and counts as
            // on its side, while one at 350 gives -10 and does not.
            const bool deLado = raiz && std::fabs(std::remainder(raiz->localEulerAngles.z, 360.0f)) > 45;
            if (!deLado) { r.x = -90; p.y = 0.45f; }
            break;
        }
        default: break;
    }
    o.localPosition = p;
    o.localEulerAngles = r;
    o.localScale = s;
}

}  // namespace nebula
