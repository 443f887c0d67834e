#pragma once
// The desktop's audio back end: SDL_mixer channels playing our synthesised clips. Each voice is a
// channel; its volume and stereo pan follow the voice's volume, its place and the listener (see
// SpatialMix). Effects are looked up by sound id, music by clip name. Pitch and Doppler are not
// applied: every clip plays at its own pitch.
//
// A piece of music not yet synthesised is made in the background; its voice counts as playing
// and starts sounding at the first Advance after the piece is ready.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "app/desktop/SoundBank.h"
#include "app/desktop/SpatialMix.h"
#include "platform/Audio.h"

namespace nebula {

class MixerAudio final : public AudioBackend {
public:
    // Opens the sound device; null (with `error` set) when there is none.
    static std::unique_ptr<MixerAudio> Open(std::string& error);
    ~MixerAudio() override;

    int Play(const AudioClip& clip, const PlayParams& p) override;
    void Stop(int voice) override;
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float v) override;
    void SetPosition(int voice, float x, float y, float z) override;
    bool IsPlaying(int voice) override;
    void SetListener(float x, float y, float z) override;
    void Advance(double) override;  // starts music that has become ready
    bool Available() const override { return true; }

    SoundBank& bank() { return *bank_; }

private:
    MixerAudio();
    struct Chunk {
        ClipPtr samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;  // -1 while its music is being made
        AudioClip clip;
        PlayParams params;
        bool paused = false;
    };
    static std::string KeyOf(const AudioClip& clip);
    // The clip's chunk; null when it is music still being made (or cannot be loaded).
    Mix_Chunk* ChunkFor(const AudioClip& clip, bool wait);
    bool Start(int voice, Voice& v, Mix_Chunk* chunk);
    Voice* Live(int voice);  // null when the voice has ended or its channel was taken
    void Apply(const Voice& v);

    std::unique_ptr<SoundBank> bank_;
    std::map<std::string, Chunk> chunks_;
    std::map<int, Voice> voices_;
    std::vector<int> channelVoice_;  // the voice on each channel, 0 for none
    ListenerPoint listener_;
    int lastVoice_ = 0;
};

}  // namespace nebula
