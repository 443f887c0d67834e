#pragma once
// The audio back end under the engine's audio players: voices of sound-effect and music clips.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nebula {

struct AudioClip {
    std::string name;
    int soundId = -1;  // sound-effect id; -1 for music
    float lengthSeconds = 1.0f;
};

struct PlayParams {
    float volume = 1;
    bool loop = false;
    float pitch = 1;
    float spatialBlend = 0;
    float maxDistance = 500;
    float dopplerLevel = 1;
    float x = 0, y = 0, z = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const AudioClip& clip, const PlayParams& p) = 0;  // returns a voice id (never 0)
    // Unknown or ended voices are ignored.
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float v) = 0;
    virtual void SetPosition(int voice, float x, float y, float z) = 0;
    virtual bool IsPlaying(int voice) = 0;  // false once stopped or ended, and while paused
    virtual void SetListener(float x, float y, float z) = 0;
    virtual void Advance(double seconds) = 0;  // lets back ends without a device end clips by length
    virtual bool Available() const = 0;
};

// Headless: plays nothing, records what was played, and ends each voice after its clip's length
// (scaled by pitch) unless it loops.
class RecordingAudio final : public AudioBackend {
public:
    struct Voice {
        AudioClip clip;
        PlayParams params;
        double played = 0;  // seconds of the clip played
        bool paused = false;
    };

    int Play(const AudioClip& clip, const PlayParams& p) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void Pause(int voice, bool paused) override;
    void SetVolume(int voice, float v) override;
    void SetPosition(int voice, float x, float y, float z) override;
    bool IsPlaying(int voice) override;
    void SetListener(float x, float y, float z) override { listener_ = {x, y, z}; }
    void Advance(double seconds) override;
    bool Available() const override { return true; }

    std::vector<int> TakeSoundIds();       // sound-effect ids played since the last call, in order
    std::vector<std::string> TakeMusic();  // music clip names played since the last call
    std::optional<Voice> Find(int voice) const;
    size_t VoiceCount() const { return voices_.size(); }
    struct Point {
        float x = 0, y = 0, z = 0;
    };
    Point Listener() const { return listener_; }

private:
    Voice* Get(int voice);

    std::map<int, Voice> voices_;
    int lastVoice_ = 0;
    std::vector<int> soundIds_;
    std::vector<std::string> music_;
    Point listener_;
};

}  // namespace nebula
