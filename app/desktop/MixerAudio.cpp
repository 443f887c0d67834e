/*
 * Plays clips on SDL_mixer channels and tracks them as numbered voices. Play starts a clip at once
 * if its samples are ready; music that is not ready waits as a voice with channel -1 until
 * Advance, which has to be called regularly, can start it. voices_ maps a voice to its channel and
 * channelVoice_ maps back, and the two have to agree. Later calls reach a voice through Live,
 * which drops it once its sound has ended, and changes of volume, place or listener go out through
 * Apply.
 */
#include "app/desktop/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "app/desktop/Music.h"
#include "platform/Log.h"

namespace nebula {
namespace {

constexpr int kChannels = 32;
constexpr int kMaxChannels = 256;

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return nullptr;
    }
    // SDL converts to the device's own format, so our 44.1 kHz stereo samples always fit.
    if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        // The sound system stays up, idle, until SDL_Quit: shutting it down here costs start-up a
        // tenth of a second with some drivers.
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : bank_(std::make_unique<SoundBank>()) {
    Mix_AllocateChannels(kChannels);
    // One entry per mixer channel: Start indexes this list by channel number, so it has to grow
    // whenever more channels are allocated.
    channelVoice_.assign(kChannels, 0);
    bank_->PrepareEffects();
}

MixerAudio::~MixerAudio() {
    // Playback stops first, since the channels read samples that chunks_ holds. The chunks go
    // while the mixer is still open, and the samples themselves only when the members are
    // destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c.chunk);  // the samples stay ours
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Sound ids from 0 up are effects, giving keys like "sfx:7"; a negative id means music. The length
// is part of the music key, so one piece at two lengths has two chunks.
std::string MixerAudio::KeyOf(const AudioClip& clip) {
    return clip.soundId < 0 ? SoundBank::MusicKey(clip.name, clip.lengthSeconds)
                            : "sfx:" + std::to_string(clip.soundId);
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& clip, bool wait) {
    const std::string key = KeyOf(clip);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;
    Chunk c;
    if (clip.soundId >= 0)
        c.samples = bank_->Effect(clip.soundId);
    else if (wait)
        c.samples = bank_->Music(clip.name, clip.lengthSeconds);
    else if (!(c.samples = bank_->MusicIfReady(clip.name, clip.lengthSeconds)))
        return nullptr;
    // The quick load does not copy: the chunk points into these samples, which is why Chunk keeps
    // them next to it for as long as it exists. The size passed is in bytes, two per sample value.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(c.samples->stereo.data()));
    c.chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(c.samples->stereo.size() * sizeof(int16_t)));
    if (c.chunk == nullptr) {
        Log::Warn("audio: cannot load " + key + ": " + Mix_GetError());
        return nullptr;
    }
    return chunks_.emplace(key, std::move(c)).first->second.chunk;
}

int MixerAudio::Play(const AudioClip& clip, const PlayParams& p) {
    // Numbers start at 1, which leaves 0 free to mean "no voice" in channelVoice_. A number is
    // returned even when nothing can play; it is then just missing from voices_.
    const int voice = ++lastVoice_;
    Voice v;
    v.clip = clip;
    v.params = p;
    if (clip.soundId < 0 && !IsMusicName(clip.name)) {
        Log::Warn("audio: no music named \"" + clip.name + "\"");
        return voice;  // an unknown voice: IsPlaying says false
    }
    Mix_Chunk* chunk = ChunkFor(clip, false);
    if (chunk == nullptr && clip.soundId >= 0) return voice;
    // Stored before starting, because Start fills in the channel on the stored voice.
    auto& placed = voices_[voice] = v;
    if (chunk != nullptr && !Start(voice, placed, chunk)) voices_.erase(voice);
    return voice;
}

// Puts a voice on a free channel, doubling the channels from 32 up to 256 when none is free. On
// false the voice has not started, and the callers erase it.
bool MixerAudio::Start(int voice, Voice& v, Mix_Chunk* chunk) {
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel is busy: open more rather than cut a sound.
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        Mix_AllocateChannels(more);
        channelVoice_.resize(static_cast<size_t>(more), 0);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return false;
    // A free channel may still name a voice whose sound ended without anyone asking about it; that
    // entry is dropped before the channel changes hands.
    if (int old = channelVoice_[static_cast<size_t>(channel)]; old != 0) voices_.erase(old);
    v.channel = channel;
    Apply(v);  // before it starts, so that its first samples are already at the right level
    if (Mix_PlayChannel(channel, chunk, v.params.loop ? -1 : 0) < 0) return false;
    // The voice may have been paused while its music was still being made.
    if (v.paused) Mix_Pause(channel);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return true;
}

void MixerAudio::Advance(double) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.channel < 0) {
            // Start may erase another, finished voice from the map; that leaves this iterator
            // valid, as std::map only invalidates those to the erased element.
            if (Mix_Chunk* chunk = ChunkFor(v.clip, false); chunk != nullptr && !Start(it->first, v, chunk)) {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

MixerAudio::Voice* MixerAudio::Live(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return nullptr;
    const int ch = it->second.channel;
    if (ch < 0) return &it->second;  // its music is being made
    // A voice is over when its channel belongs to another one or has gone quiet without being
    // paused. The slot is cleared only if it still names this voice, so that a newer owner is not
    // wiped out.
    if (channelVoice_[static_cast<size_t>(ch)] != voice || (!Mix_Playing(ch) && !it->second.paused)) {
        if (channelVoice_[static_cast<size_t>(ch)] == voice) channelVoice_[static_cast<size_t>(ch)] = 0;
        voices_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void MixerAudio::Apply(const Voice& v) {
    // A waiting voice has no channel to set. Its parameters are kept, and Start applies them when
    // the music begins.
    if (v.channel < 0) return;
    const EarGains g = Spatialize(v.params, v.params.volume, listener_);
    // The channel carries the louder ear; the pan divides it between the two.
    const float loud = std::max(g.left, g.right);
    // Gains of 0.5 left and 0.25 right give a channel volume of 64 out of 128 and a pan of 255 to
    // 128. When both are 0 the pan is 255 on each side, which avoids dividing by zero.
    Mix_Volume(v.channel, static_cast<int>(std::lround(loud * MIX_MAX_VOLUME)));
    const auto ear = [loud](float e) {
        return static_cast<Uint8>(loud > 0 ? std::lround(e / loud * 255) : 255);
    };
    Mix_SetPanning(v.channel, ear(g.left), ear(g.right));
}

void MixerAudio::Stop(int voice) {
    if (Voice* v = Live(voice)) {
        if (v->channel >= 0) {
            Mix_HaltChannel(v->channel);
            channelVoice_[static_cast<size_t>(v->channel)] = 0;
        }
        // Erasing a waiting voice is enough to keep its music from starting later, since Advance
        // only looks at voices_.
        voices_.erase(voice);
    }
}

void MixerAudio::Pause(int voice, bool paused) {
    if (Voice* v = Live(voice)) {
        if (v->channel >= 0 && paused) Mix_Pause(v->channel);
        if (v->channel >= 0 && !paused) Mix_Resume(v->channel);
        // For a waiting voice the flag is all that changes; Start acts on it.
        v->paused = paused;
    }
}

void MixerAudio::SetVolume(int voice, float volume) {
    if (Voice* v = Live(voice)) {
        v->params.volume = volume;
        Apply(*v);
    }
}

void MixerAudio::SetPosition(int voice, float x, float y, float z) {
    if (Voice* v = Live(voice)) {
        v->params.x = x;
        v->params.y = y;
        v->params.z = z;
        Apply(*v);
    }
}

bool MixerAudio::IsPlaying(int voice) {
    const Voice* v = Live(voice);
    // Music still being made counts as playing; a paused voice does not, though it stays alive.
    return v != nullptr && !v->paused;
}

void MixerAudio::SetListener(float x, float y, float z) {
    listener_ = {x, y, z};
    for (auto it = voices_.begin(); it != voices_.end();) {
        const int id = (it++)->first;  // Live may drop the voice
        if (Voice* v = Live(id)) Apply(*v);
    }
}

}  // namespace nebula
