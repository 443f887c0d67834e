#pragma once
// A small synthesiser: tones (sine, triangle, soft square, saw, FM) with envelopes and pitch
// glides, filtered noise bursts and an echo, mixed into a stereo buffer. Sound effects and music
// are built from these.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nebula {

inline constexpr int kSynthRate = 44100;

float MidiToHz(float note);

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds (time constant) towards the sustain level
    float sustain = 0.6f;   // level held until the note's duration ends
    float release = 0.08f;  // seconds of fade after the duration
};

enum class Wave { Sine, Triangle, Square, Saw, Fm };

struct Tone {
    float hz = 440;
    float hzEnd = 0;  // > 0: glides exponentially to this over the note
    float start = 0;  // seconds
    float duration = 0.2f;
    float amp = 0.5f;
    Envelope env;
    Wave wave = Wave::Sine;
    float fmRatio = 2, fmIndex = 0;  // FM: modulator frequency ratio and depth (decays with the level)
    float pan = 0;                   // -1 left … 1 right
    float vibrato = 0;               // depth in semitones at 5.5 Hz
    float tremolo = 0;               // depth 0 … 1 at 4 Hz
};

struct Noise {
    float start = 0, duration = 0.2f, amp = 0.3f;
    Envelope env{0.002f, 0.08f, 0.0f, 0.05f};
    float lowpassHz = 0;     // 0: none
    float lowpassEndHz = 0;  // > 0: the cut-off sweeps to this over the burst
    float highpassHz = 0;    // 0: none
    float pan = 0;
    uint32_t seed = 1;
    float crackle = 0;  // 0 … 1: share of the burst made of sparse clicks (sizzling, crackling)
};

class SynthBuffer final {
public:
    // `loopSeconds` > 0 makes a loop of exactly that length: what sounds past its end (release
    // tails, echoes) wraps round to its start, so that it repeats without a seam.
    explicit SynthBuffer(float loopSeconds = 0);

    void Add(const Tone& t);
    void Add(const Noise& n);
    void Echo(float delaySeconds, float feedback, float mix);
    // Scales so that the loudest sample reaches `peak`.
    void Normalize(float peak);
    // Interleaved 16-bit stereo.
    std::vector<int16_t> ToStereo16() const;

    float Seconds() const { return static_cast<float>(left_.size()) / kSynthRate; }
    size_t Frames() const { return left_.size(); }
    float Peak() const;
    const std::vector<float>& Left() const { return left_; }
    const std::vector<float>& Right() const { return right_; }

private:
    struct Gains {
        float left, right;
    };
    static Gains Pan(float pan);
    void Put(size_t frame, float value, Gains g);

    bool loop_;
    std::vector<float> left_, right_;
};

}  // namespace nebula
