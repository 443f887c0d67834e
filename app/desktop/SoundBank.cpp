/*
 * Keeps one shared future per clip key, so each clip is synthesised once however many callers ask.
 * Entry finds or adds the future under the mutex; a new one is either queued for the worker thread
 * or handed back to the caller to fulfil. Get blocks until the clip exists, while MusicIfReady
 * only looks. Synthesis itself runs outside the lock.
 */
#include "app/desktop/SoundBank.h"

#include <chrono>
#include <cmath>

#include "app/desktop/Music.h"
#include "app/desktop/SoundEffects.h"

namespace nebula {
namespace {

ClipPtr Render(const std::function<SynthBuffer()>& make) {
    auto clip = std::make_shared<ClipSamples>();
    clip->stereo = make().ToStereo16();
    return clip;
}

std::string EffectKey(int id) {
    return "sfx:" + std::to_string(id);
}

}  // namespace

float ClipSamples::Seconds() const {
    // Two values make one stereo frame: 88200 values are 44100 frames, one second at 44.1 kHz.
    return static_cast<float>(stereo.size() / 2) / kSynthRate;
}

// The thread starts here and uses the other members at once, so worker_ must stay declared last in
// the class.
SoundBank::SoundBank() : worker_([this] { Work(); }) {}

SoundBank::~SoundBank() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    // A job never started still has callers that may wait on it: they get an empty clip.
    for (auto& job : jobs_) job.promise->set_value(std::make_shared<ClipSamples>());
}

std::string SoundBank::MusicKey(const std::string& name, float seconds) {
    // Lengths are kept to the millisecond so that a clip asked for twice is made once.
    return name + "@" + std::to_string(seconds >= 5 ? std::lround(seconds * 1000) : 0L);
}

SoundBank::Made SoundBank::Entry(const std::string& key, const Maker& make, bool queue,
                                 std::shared_ptr<std::promise<ClipPtr>>* mine) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    auto promise = std::make_shared<std::promise<ClipPtr>>();
    Made made = promise->get_future().share();
    // Stored before the clip is made and under the same lock as the lookup, so a second asker
    // finds this future and waits on it.
    clips_.emplace(key, made);
    if (queue) {
        jobs_.push_back({promise, make});
        wake_.notify_one();
    } else {
        *mine = std::move(promise);
    }
    return made;
}

ClipPtr SoundBank::Get(const std::string& key, const Maker& make) {
    std::shared_ptr<std::promise<ClipPtr>> mine;
    Made made = Entry(key, make, false, &mine);
    // `mine` is set only if this call added the entry; otherwise another thread owns the promise.
    if (mine) mine->set_value(Render(make));
    return made.get();
}

void SoundBank::Work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before taking a job, so whatever is still queued is left for the destructor
            // to answer.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.promise->set_value(Render(job.make));
    }
}

ClipPtr SoundBank::Effect(int soundId) {
    return Get(EffectKey(soundId), [soundId] { return MakeSoundEffect(soundId); });
}

ClipPtr SoundBank::Music(const std::string& name, float seconds) {
    return Get(MusicKey(name, seconds), [name, seconds] { return MakeMusic(name, seconds); });
}

ClipPtr SoundBank::MusicIfReady(const std::string& name, float seconds) {
    Made made = Entry(
        MusicKey(name, seconds), [name, seconds] { return MakeMusic(name, seconds); }, true, nullptr);
    // A zero wait only polls the future, so the caller is not held up by synthesis.
    if (made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return made.get();
}

void SoundBank::PrepareEffects() {
    for (int id = 0; id < sound::kCount; ++id)
        Entry(
            EffectKey(id), [id] { return MakeSoundEffect(id); }, true, nullptr);
}

}  // namespace nebula
