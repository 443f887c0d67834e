#pragma once
// An audio player on a scene object: one clip, its volume and mute, placement (spatial blend,
// range, Doppler) and the voice it has on the audio back end. It follows its object's position
// while it plays, keeps its own play position (so a playlist knows how much of a song is left),
// and stops its voice when it is switched off or destroyed.
#include <string>

#include "core/Component.h"
#include "platform/Audio.h"

namespace nebula {

class Reproductor final : public Component {
    NEBULA_COMPONENT(Reproductor)
public:
    AudioClip clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    float maxDistance = 500;
    float dopplerLevel = 0;
    float spatialBlend = 0;  // 0 flat, 1 full 3-D

    void Play();  // from the start of the clip, cutting what this player was playing
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return voice_ != 0 && !paused_; }
    bool paused() const { return voice_ != 0 && paused_; }
    float time() const { return time_; }  // seconds of the clip played
    void ApplyVolume();  // after a change of volume or mute

    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Reflect(Reflector& r) override;

private:
    AudioBackend* Backend() const;
    int voice_ = 0;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace nebula
