/*
 * Mixes synthesised tones and noise bursts into two float channels and converts them to 16-bit
 * samples. Both Add overloads work sample by sample: they shape the source with Level and hand it
 * to Put, which applies the gains from Pan and sums into left_ and right_, two vectors of equal
 * length. Echo repeats what the buffer holds when it is called, so sounds added afterwards stay
 * dry. Normalize belongs last, because later sounds can raise the peak again.
 */
#include "app/desktop/Synth.h"

#include <algorithm>
#include <cmath>

namespace nebula {
namespace {

constexpr float kTwoPi = 6.28318530717959f;

float Level(const Envelope& e, float t, float duration) {
    auto held = [&](float at) {
        if (at < e.attack) return e.attack > 0 ? at / e.attack : 1.0f;
        const float since = at - e.attack;
        return e.sustain + (1 - e.sustain) * (e.decay > 0 ? std::exp(-since / e.decay) : 0.0f);
    };
    if (t <= duration) return held(t);
    if (e.release <= 0) return 0;
    const float r = (t - duration) / e.release;
    return r >= 1 ? 0 : held(duration) * (1 - r) * (1 - r);
}

float Waveform(Wave w, float phase) {
    switch (w) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            const float x = phase / kTwoPi;
            return 4 * std::fabs(x - std::floor(x + 0.5f)) - 1;
        }
        case Wave::Square:
            return std::tanh(3.0f * std::sin(phase));
        case Wave::Saw: {
            float s = 0;
            for (int k = 1; k <= 6; ++k) s += std::sin(phase * static_cast<float>(k)) / static_cast<float>(k);
            return s * 0.55f;
        }
        case Wave::Fm:
            return std::sin(phase);
    }
    return 0;
}

}  // namespace

float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

SynthBuffer::SynthBuffer(float loopSeconds) : loop_(loopSeconds > 0) {
    if (loop_) {
        const auto frames = static_cast<size_t>(std::lround(loopSeconds * kSynthRate));
        left_.assign(frames, 0);
        right_.assign(frames, 0);
    }
}

SynthBuffer::Gains SynthBuffer::Pan(float pan) {
    // Equal-power panning, unity in the middle.
    const float a = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
    // Pan 0 gives a quarter of pi and a gain of 1 on both sides; pan 1 gives 0 on the left and
    // about 1.41 on the right.
    return {std::cos(a) * 1.41421356f, std::sin(a) * 1.41421356f};
}

void SynthBuffer::Put(size_t frame, float v, Gains g) {
    if (loop_) {
        frame %= left_.size();
    } else if (frame >= left_.size()) {
        left_.resize(frame + 1, 0);
        right_.resize(frame + 1, 0);
    }
    left_[frame] += v * g.left;
    right_[frame] += v * g.right;
}

void SynthBuffer::Add(const Tone& t) {
    const float total = t.duration + t.env.release;
    const auto first = static_cast<size_t>(std::max(0.0f, t.start) * kSynthRate);
    const auto count = static_cast<size_t>(total * kSynthRate);
    // A very short loop can round to zero frames, and Put would then take a remainder by zero.
    if (loop_ && left_.empty()) return;
    const Gains gains = Pan(t.pan);
    float phase = 0, modPhase = 0;
    // The glide is even in pitch, not in hertz: from 440 to 880 Hz, the middle of the note is at
    // about 622 Hz. The release stays at hzEnd.
    const float glide = t.hzEnd > 0 ? std::log(t.hzEnd / t.hz) : 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSynthRate;
        const float level = Level(t.env, time, t.duration);
        float hz = t.hz;
        if (glide != 0) hz *= std::exp(glide * std::min(1.0f, time / std::max(0.001f, t.duration)));
        if (t.vibrato > 0) hz *= std::pow(2.0f, t.vibrato / 12.0f * std::sin(kTwoPi * 5.5f * time));
        float v;
        if (t.wave == Wave::Fm) {
            modPhase += kTwoPi * hz * t.fmRatio / kSynthRate;
            v = std::sin(phase + t.fmIndex * level * std::sin(modPhase));
        } else {
            v = Waveform(t.wave, phase);
        }
        phase += kTwoPi * hz / kSynthRate;
        // Taking off 64 whole turns leaves the waveform unchanged and keeps the float small enough
        // to hold its precision.
        if (phase > kTwoPi * 64) phase -= kTwoPi * 64;
        if (modPhase > kTwoPi * 64) modPhase -= kTwoPi * 64;
        float amp = t.amp * level;
        if (t.tremolo > 0) amp *= 1 - t.tremolo * 0.5f * (1 + std::sin(kTwoPi * 4 * time));
        Put(first + i, v * amp, gains);
    }
}

void SynthBuffer::Add(const Noise& n) {
    const float total = n.duration + n.env.release;
    const auto first = static_cast<size_t>(std::max(0.0f, n.start) * kSynthRate);
    const auto count = static_cast<size_t>(total * kSynthRate);
    if (loop_ && left_.empty()) return;
    // A xorshift state of zero would stay zero, so adding 1 gives seed 0 a working start.
    uint32_t s = n.seed * 2654435761u + 1;
    auto rnd = [&s] {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s & 0xFFFFFF) / 8388607.5f - 1.0f;
    };
    const Gains gains = Pan(n.pan);
    float low = 0, high = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSynthRate;
        float x = rnd();
        if (n.crackle > 0) {
            const float click = std::fabs(rnd()) > 0.995f ? rnd() * 4.0f : 0.0f;
            x = x * (1 - n.crackle) + click * n.crackle;
        }
        if (n.lowpassHz > 0) {
            float fc = n.lowpassHz;
            if (n.lowpassEndHz > 0)
                fc *= std::pow(n.lowpassEndHz / n.lowpassHz,
                               std::min(1.0f, time / std::max(0.001f, n.duration)));
            const float a = 1 - std::exp(-kTwoPi * fc / kSynthRate);
            low += a * (x - low);
            x = low;
        }
        if (n.highpassHz > 0) {
            const float a = 1 - std::exp(-kTwoPi * n.highpassHz / kSynthRate);
            high += a * (x - high);
            x -= high;
        }
        Put(first + i, x * n.amp * Level(n.env, time, n.duration), gains);
    }
}

void SynthBuffer::Echo(float delaySeconds, float feedback, float mix) {
    const auto d = static_cast<size_t>(delaySeconds * kSynthRate);
    if (d == 0 || left_.empty()) return;
    if (!loop_) {
        // Room for the echoes to ring out.
        const float tail = delaySeconds * std::log(0.01f) / std::log(std::max(0.01f, feedback));
        // The tail lasts until the feedback has fallen to 1%: a delay of 0.25 s with feedback 0.5
        // needs about 6.6 repeats, or 1.66 s. left_ grows first because right_ copies its new
        // length.
        left_.resize(left_.size() + static_cast<size_t>(tail * kSynthRate), 0);
        right_.resize(left_.size(), 0);
    }
    const size_t n = left_.size();
    // The echo is built apart from the dry signal and added at the end, so the source does not
    // change while it is being read. A second pass overwrites the values of the first instead of
    // adding to them.
    std::vector<float> wl(n, 0), wr(n, 0);
    // Two passes round a loop let the echo of its end reach its start.
    const int passes = loop_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < n; ++i) {
            // A one-shot sound has nothing before its start; without this, j would wrap round and
            // bring in its end.
            if (!loop_ && i < d) continue;
            const size_t j = (i + n - d) % n;
            // Crossed feedback spreads the echo across the two sides.
            wl[i] = left_[j] * mix + wr[j] * feedback;
            wr[i] = right_[j] * mix + wl[j] * feedback;
        }
    for (size_t i = 0; i < n; ++i) {
        left_[i] += wl[i];
        right_[i] += wr[i];
    }
}

float SynthBuffer::Peak() const {
    float p = 0;
    for (size_t i = 0; i < left_.size(); ++i) p = std::max({p, std::fabs(left_[i]), std::fabs(right_[i])});
    return p;
}

void SynthBuffer::Normalize(float peak) {
    const float p = Peak();
    if (p <= 0) return;
    const float k = peak / p;
    for (size_t i = 0; i < left_.size(); ++i) {
        left_[i] *= k;
        right_[i] *= k;
    }
}

std::vector<int16_t> SynthBuffer::ToStereo16() const {
    std::vector<int16_t> out(left_.size() * 2);
    auto conv = [](float v) {
        // Clamping first keeps a sample beyond full scale from overflowing 16 bits; 1 becomes
        // 32767 and -1 becomes -32767.
        v = std::clamp(v, -1.0f, 1.0f);
        return static_cast<int16_t>(std::lround(v * 32767.0f));
    };
    for (size_t i = 0; i < left_.size(); ++i) {
        out[2 * i] = conv(left_[i]);
        out[2 * i + 1] = conv(right_[i]);
    }
    return out;
}

}  // namespace nebula
