#include "presentation/Efectos.h"

#include "core/Engine.h"
#include "platform/Platform.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Efectos, Inst)

namespace {
constexpr float kClipSeconds = 0.5f;
}

// A player put under `padre` keeps the world position it was given, so the parent does not move it.
void Efectos::RealizarSonido(int clip, Vec3 posicion, float volumen, float Doopler, GameObject* /*padre*/,
                             float MaximoDistancia, float Dim3) {
    Platform* p = engine().platform;
    if (!p || !p->audio) return;
    PlayParams params;
    params.volume = volumen;
    params.dopplerLevel = Doopler;
    params.maxDistance = MaximoDistancia;
    params.spatialBlend = Dim3;
    params.x = posicion.x;
    params.y = posicion.y;
    params.z = posicion.z;
    p->audio->Play(AudioClip{"sfx:" + std::to_string(clip), clip, kClipSeconds}, params);
}

void Efectos::Reflect(Reflector& r) {
    r.Method("SonidoBotonAbrir", [this] { SonidoBotonAbrir(); });
}

}  // namespace nebula
