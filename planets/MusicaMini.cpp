/*
 * Keeps the handle that Play returns so that disabling stops just this loop; the clip is read on
 * enabling, so it has to be set before the object is shown.
 */
#include "planets/MusicaMini.h"

#include "core/Engine.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

namespace nebula {

void MusicaMini::OnEnable() {
    Platform* p = engine().platform;
    sonando = true;
    if (!p || !p->audio || clip.empty()) return;
    PlayParams params;
    params.loop = true;
    params.volume = 0.6f;
    voz_ = p->audio->Play(AudioClip{clip, -1, 60}, params);
}

void MusicaMini::OnDisable() {
    sonando = false;
    Platform* p = engine().platform;
    if (p && p->audio && voz_) p->audio->Stop(voz_);
    voz_ = 0;
}

void MusicaMini::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("sonando", sonando);
}

}  // namespace nebula
