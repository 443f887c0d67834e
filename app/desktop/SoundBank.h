#pragma once
// Synthesised clips as 16-bit stereo samples at 44.1 kHz, made once and kept. A background
// worker makes clips ahead of their use (music takes a few tenths of a second to synthesise, too
// long to do within a frame); a clip asked for at once is made on the asking thread, or waited
// for if the worker already has it in hand. Safe to use from several threads.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/Synth.h"

namespace nebula {

struct ClipSamples {
    std::vector<int16_t> stereo;  // interleaved left, right
    float Seconds() const;
};
using ClipPtr = std::shared_ptr<const ClipSamples>;

class SoundBank final {
public:
    SoundBank();
    ~SoundBank();  // waits for the clip the worker is making, drops the rest
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The effect of a sound id, made now if need be.
    ClipPtr Effect(int soundId);
    // A piece of music ("music:hotel0" …), `seconds` long when that is 5 or more; made now if need be.
    ClipPtr Music(const std::string& name, float seconds);
    // The piece if it is made; otherwise null, and the worker is asked to make it.
    ClipPtr MusicIfReady(const std::string& name, float seconds);
    // Has the worker make every sound effect.
    void PrepareEffects();

    static std::string MusicKey(const std::string& name, float seconds);

private:
    using Made = std::shared_future<ClipPtr>;
    using Maker = std::function<SynthBuffer()>;
    struct Job {
        std::shared_ptr<std::promise<ClipPtr>> promise;
        Maker make;
    };
    // Finds the clip's entry, adding one (queued for the worker, or to be made by the caller).
    Made Entry(const std::string& key, const Maker& make, bool queue,
               std::shared_ptr<std::promise<ClipPtr>>* mine);
    ClipPtr Get(const std::string& key, const Maker& make);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Made> clips_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace nebula
