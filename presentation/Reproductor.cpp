/*
 * Keeps one back-end voice per player: voice_ is its handle, 0 for none, and paused_ has meaning
 * only while there is one. Play takes a new voice and hands it the current settings; Update then
 * advances time_, moves a spatial voice and drops the handle once the clip has ended. Later
 * changes of volume or mute reach the voice through ApplyVolume, while range and Doppler wait for
 * the next Play.
 */
#include "presentation/Reproductor.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "platform/Platform.h"

namespace nebula {

AudioBackend* Reproductor::Backend() const {
    Platform* p = engine().platform;
    return p ? p->audio : nullptr;
}

void Reproductor::Play() {
    AudioBackend* a = Backend();
    if (!a) return;
    // Must come before voice_ is overwritten, or the old voice would play on with no handle left
    // to stop it.
    if (voice_) a->Stop(voice_);
    PlayParams params;
    params.volume = mute ? 0 : volume;
    params.loop = loop;
    params.maxDistance = maxDistance;
    params.dopplerLevel = dopplerLevel;
    params.spatialBlend = spatialBlend;
    const Vec3 at = gameObject().position();
    params.x = at.x;
    params.y = at.y;
    params.z = at.z;
    voice_ = a->Play(clip, params);
    paused_ = false;
    time_ = 0;
}

void Reproductor::Pause() {
    if (!voice_ || paused_) return;
    if (AudioBackend* a = Backend()) a->Pause(voice_, true);
    paused_ = true;
}

void Reproductor::UnPause() {
    if (!voice_ || !paused_) return;
    if (AudioBackend* a = Backend()) a->Pause(voice_, false);
    paused_ = false;
}

void Reproductor::Stop() {
    if (voice_)
        if (AudioBackend* a = Backend()) a->Stop(voice_);
    // Reset even without a back end, so the player never keeps a stale handle.
    voice_ = 0;
    paused_ = false;
    time_ = 0;
}

void Reproductor::ApplyVolume() {
    if (voice_)
        if (AudioBackend* a = Backend()) a->SetVolume(voice_, mute ? 0 : volume);
}

void Reproductor::Update() {
    if (!voice_ || paused_) return;
    AudioBackend* a = Backend();
    if (!a) return;
    time_ += static_cast<float>(engine().time.deltaTime);
    // Wraps the position of a looping clip: 10.3 seconds into a 10-second clip becomes 0.3. A
    // length of 0 is excluded because the subtraction would never end.
    if (loop && clip.lengthSeconds > 0)
        while (time_ >= clip.lengthSeconds) time_ -= clip.lengthSeconds;
    if (!a->IsPlaying(voice_)) {
        // time_ keeps its last value, so a playlist still sees the clip as played through.
        voice_ = 0;  // the clip has ended
        return;
    }
    if (spatialBlend > 0) {
        const Vec3 at = gameObject().position();
        a->SetPosition(voice_, at.x, at.y, at.z);
    }
}

void Reproductor::Reflect(Reflector& r) {
    r.Property("clip", [this] { return clip.name; });
    r.Field("volume", volume);
    r.Field("mute", mute);
    r.Field("loop", loop);
    r.Field("maxDistance", maxDistance);
    r.Field("dopplerLevel", dopplerLevel);
    r.Field("spatialBlend", spatialBlend);
    r.Property("isPlaying", [this] { return isPlaying(); });
    r.Property("time", [this] { return time_; });
    r.Property("enabled", [this] { return enabled(); });
    r.Method("Play", [this] { Play(); });
    r.Method("Pause", [this] { Pause(); });
    r.Method("UnPause", [this] { UnPause(); });
    r.Method("Stop", [this] { Stop(); });
}

}  // namespace nebula
