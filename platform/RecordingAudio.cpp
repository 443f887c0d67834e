/*
 * Plays nothing: it records what was asked for and keeps a table of voices whose time moves only
 * through Advance(). A voice leaves the table there once it has run its length, and calls that
 * name a voice no longer present do nothing.
 */
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/Audio.h"

namespace nebula {

int RecordingAudio::Play(const AudioClip& clip, const PlayParams& p) {
    // A negative soundId marks a clip that is recorded by name, as music.
    if (clip.soundId >= 0)
        soundIds_.push_back(clip.soundId);
    else
        music_.push_back(clip.name);
    voices_[++lastVoice_] = Voice{clip, p, 0.0, false};
    return lastVoice_;
}

RecordingAudio::Voice* RecordingAudio::Get(int voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void RecordingAudio::Pause(int voice, bool paused) {
    if (Voice* v = Get(voice)) v->paused = paused;
}

void RecordingAudio::SetVolume(int voice, float volume) {
    if (Voice* v = Get(voice)) v->params.volume = volume;
}

void RecordingAudio::SetPosition(int voice, float x, float y, float z) {
    if (Voice* v = Get(voice)) {
        v->params.x = x;
        v->params.y = y;
        v->params.z = z;
    }
}

bool RecordingAudio::IsPlaying(int voice) {
    const Voice* v = Get(voice);
    // A paused voice reports false here although it is still in the table and can be resumed.
    return v != nullptr && !v->paused;
}

void RecordingAudio::Advance(double seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Playing time scales with the size of the pitch, whatever its sign: 2 seconds at pitch
        // -1.5 add 3 seconds.
        if (!v.paused) v.played += seconds * std::fabs(static_cast<double>(v.params.pitch));
        // Looping voices never end by themselves, and a paused one stays until it is resumed.
        const bool ended =
            !v.paused && !v.params.loop && v.played >= static_cast<double>(v.clip.lengthSeconds);
        // erase() returns the next valid iterator; stepping on from the erased one would be
        // undefined.
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

std::vector<int> RecordingAudio::TakeSoundIds() { return std::exchange(soundIds_, {}); }

std::vector<std::string> RecordingAudio::TakeMusic() { return std::exchange(music_, {}); }

std::optional<RecordingAudio::Voice> RecordingAudio::Find(int voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    return it->second;
}

}  // namespace nebula
