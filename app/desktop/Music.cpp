/*
 * Synthesises the named pieces of music from a table of styles. MakeMusic finds the style,
 * composes two melody phrases with a generator seeded from it, and lays melody, pad, bass and,
 * where the style asks for them, arpeggio and drums into one buffer. All times come from the beat,
 * which is stretched so that the bars fill the wanted length. Echo and levelling follow once the
 * parts are in. The seeds are fixed, so a name and length give the same notes each time.
 */
#include "app/desktop/Music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace nebula {
namespace {

enum class Lead { EPiano, Marimba, Bell, Pluck, Vibes, Flute };

struct Style {
    const char* name;
    float bpm;
    int root;                      // MIDI note of the key's tonic (melody octave)
    std::vector<int> scale;        // semitone steps of the mode from the tonic
    std::vector<int> progression;  // chord roots as scale degrees, one per bar
    int bars;
    Lead lead;
    bool drums;
    bool arpeggio;
    float density;  // chance of a melody note on each eighth
    // Starts the generator that composes the melody and also varies the drum noise; another value
    // gives another tune.
    uint32_t seed;
};

// Each list holds the steps of one octave. A scale need not have seven of them: Degree moves up an
// octave after however many the list has.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10},
    kDorian{0, 2, 3, 5, 7, 9, 10}, kMixolydian{0, 2, 4, 5, 7, 9, 10}, kLydian{0, 2, 4, 6, 7, 9, 11},
    kPhrygian{0, 1, 3, 5, 7, 8, 10}, kHarmonicMinor{0, 2, 3, 5, 7, 8, 11}, kWhole{0, 2, 4, 6, 8, 10};

const std::vector<Style>& Styles() {
    // Built on the first call and copies the scale lists above, so that call has to come after
    // this file's globals have been initialised.
    static const std::vector<Style> styles{
        {"music:hotel0", 96, 72, kMajor, {0, 5, 3, 4}, 12, Lead::EPiano, true, false, 0.55f, 11},
        {"music:hotel1", 112, 77, kMajor, {0, 3, 1, 4}, 16, Lead::Marimba, true, false, 0.65f, 23},
        {"music:hotel2", 84, 69, kDorian, {0, 6, 5, 6}, 10, Lead::Bell, false, true, 0.45f, 37},
        {"music:hotel3", 120, 79, kMajor, {0, 4, 5, 3}, 16, Lead::Pluck, true, true, 0.6f, 41},
        {"music:hotel4", 100, 74, kMixolydian, {0, 6, 3, 0}, 12, Lead::Vibes, true, false, 0.5f, 53},
        {"music:hotel5", 90, 75, kMajor, {1, 4, 0, 5}, 12, Lead::EPiano, false, true, 0.5f, 67},
        {"music:hotel6", 126, 76, kMinor, {0, 5, 2, 6}, 18, Lead::Pluck, true, true, 0.7f, 79},
        {"music:ship", 70, 62, kMinor, {0, 5, 0, 6}, 8, Lead::Flute, false, true, 0.3f, 83},
        {"music:planet0", 104, 74, {0, 2, 4, 7, 9}, {0, 3, 1, 4}, 12, Lead::Marimba, true, false, 0.6f, 97},
        {"music:planet1", 88, 71, kWhole, {0, 1, 2, 1}, 10, Lead::Bell, false, true, 0.45f, 101},
        {"music:planet2", 116, 64, kPhrygian, {0, 1, 0, 6}, 14, Lead::Pluck, true, true, 0.65f, 113},
        {"music:planet3", 80, 77, kLydian, {0, 1, 4, 1}, 10, Lead::Vibes, false, true, 0.4f, 127},
        {"music:planet4", 108, 69, kHarmonicMinor, {0, 3, 4, 0}, 14, Lead::Flute, true, false, 0.55f, 131},
    };
    return styles;
}

const Style* Find(const std::string& name) {
    for (const auto& s : Styles())
        if (name == s.name) return &s;
    return nullptr;
}

// A small generator of its own, since the standard library's distributions may give different
// values on different platforms. The unsigned arithmetic is meant to wrap around.
class Rng final {
public:
    explicit Rng(uint32_t seed) : s_(seed * 747796405u + 2891336453u) {}
    float Next() {
        s_ = s_ * 1664525u + 1013904223u;
        // The upper 24 bits over 2^24: a float holds that exactly, so the result is at least 0 and
        // below 1.
        return static_cast<float>(s_ >> 8) / 16777216.0f;
    }
    // Gives 0 to n - 1, for n of at least 1; Below(5) gives 0 to 4. It uses up one number of the
    // sequence.
    int Below(int n) { return std::min(n - 1, static_cast<int>(Next() * static_cast<float>(n))); }

private:
    uint32_t s_;
};

// The MIDI note of scale degree `deg` (any integer) above `root`.
float Degree(const Style& s, int root, int deg) {
    const int n = static_cast<int>(s.scale.size());
    // Division that rounds down, so that negative degrees go to the octave below. In a seven-step
    // scale, degree -3 gives octave -1 and index 4; in major on root 72 that is 72 - 12 + 7 = 67.
    const int octave = (deg >= 0 ? deg / n : -((-deg + n - 1) / n));
    const int idx = deg - octave * n;
    return static_cast<float>(root + 12 * octave + s.scale[static_cast<size_t>(idx)]);
}

// Pitch, time, loudness and pan are the same for all leads; the switch then picks the timbre, and
// what a case leaves unset keeps Tone's defaults. Bell and Flute also play at 0.8 of the loudness
// passed in, so 0.3 becomes 0.24.
void LeadNote(SynthBuffer& b, Lead lead, float midi, float at, float len, float amp, float pan) {
    Tone t;
    t.hz = MidiToHz(midi);
    t.start = at;
    t.duration = len;
    t.amp = amp;
    t.pan = pan;
    switch (lead) {
        case Lead::EPiano:
            t.wave = Wave::Fm;
            t.fmRatio = 1;
            t.fmIndex = 1.4f;
            t.env = {0.004f, 0.4f, 0.25f, 0.3f};
            break;
        case Lead::Marimba:
            t.wave = Wave::Fm;
            t.fmRatio = 4;
            t.fmIndex = 1.6f;
            t.env = {0.002f, 0.16f, 0.0f, 0.15f};
            break;
        case Lead::Bell:
            t.wave = Wave::Fm;
            t.fmRatio = 3.5f;
            t.fmIndex = 1.8f;
            t.env = {0.003f, 0.6f, 0.0f, 0.6f};
            t.amp *= 0.8f;
            break;
        case Lead::Pluck:
            t.wave = Wave::Triangle;
            t.env = {0.002f, 0.18f, 0.1f, 0.12f};
            break;
        case Lead::Vibes:
            t.wave = Wave::Sine;
            t.tremolo = 0.35f;
            t.env = {0.004f, 0.7f, 0.2f, 0.5f};
            break;
        case Lead::Flute:
            t.wave = Wave::Sine;
            t.vibrato = 0.12f;
            t.env = {0.06f, 0.3f, 0.7f, 0.25f};
            t.amp *= 0.8f;
            break;
    }
    b.Add(t);
}

// One two-bar phrase of melody: a rhythm on the eighths and a walk over the scale that lands on
// chord tones on the strong beats.
struct Phrase {
    struct N {
        int eighth;
        int length;  // eighths
        int degree;
    };
    std::vector<N> notes;
};

// Fills 16 eighths, the first eight over firstChord and the rest over secondChord, both given as
// scale degrees. Notes come out in rising order of time, which MakeMusic relies on. Each draw from
// rng moves the sequence on, so adding or removing one changes the notes after it.
Phrase Compose(const Style& s, Rng& rng, int firstChord, int secondChord) {
    Phrase p;
    // Starts from the root of the first chord or two degrees above it.
    int deg = firstChord + 2 * rng.Below(2);
    for (int e = 0; e < 16;) {
        // Eighths 0, 4, 8 and 12 take a note whatever the density, unless a two-eighth note begun
        // just before covers them.
        const bool strong = e % 4 == 0;
        if (strong || rng.Next() < s.density) {
            const int chord = e < 8 ? firstChord : secondChord;
            if (strong) {
                // The nearest tone of the chord.
                int best = deg, dist = 99;
                for (int k = -7; k <= 7; ++k) {
                    const int c = chord + k;
                    const int rel = ((c - chord) % 7 + 7) % 7;
                    // Steps 0, 2 and 4 above the chord's root are its tones, in any octave within
                    // reach. The strict comparison lets the lower one win a tie: for chord 3 and a
                    // melody at 6, both 5 and 7 are one step away and 5 is taken.
                    if ((rel == 0 || rel == 2 || rel == 4) && std::abs(c - deg) < dist) {
                        dist = std::abs(c - deg);
                        best = c;
                    }
                }
                deg = best;
            } else {
                // Off the strong beats the melody moves by -2 to +2 degrees, which includes
                // staying where it is.
                deg += rng.Below(5) - 2;
            }
            // Keeps the walk from drifting out of a range of thirteen degrees.
            deg = std::clamp(deg, -3, 9);
            // About a third of the notes last two eighths, but not one that would run past the
            // phrase: at eighth 15 the length is 1. The draw comes first in the condition, so each
            // note uses it either way.
            const int len = (rng.Next() < 0.35f && e + 2 <= 16) ? 2 : 1;
            p.notes.push_back({e, len, deg});
            e += len;
        } else {
            ++e;
        }
    }
    return p;
}

// One bar of four beats: kick on the first and third, snare on the second and fourth, and a hat on
// each eighth, softer between the beats.
void Drums(SynthBuffer& b, float barStart, float beat, uint32_t seed) {
    for (int k = 0; k < 4; ++k) {
        const float t = barStart + beat * static_cast<float>(k);
        if (k % 2 == 0) {
            Tone kick;
            kick.hz = 110;
            // The pitch falls while the note sounds, which makes a drum of a plain tone.
            kick.hzEnd = 45;
            kick.start = t;
            kick.duration = 0.14f;
            kick.amp = 0.45f;
            kick.env = {0.002f, 0.1f, 0.0f, 0.06f};
            b.Add(kick);
        } else {
            Noise snare;
            snare.start = t;
            snare.duration = 0.1f;
            snare.amp = 0.12f;
            snare.lowpassHz = 5000;
            snare.highpassHz = 900;
            snare.seed = seed + static_cast<uint32_t>(k);
            b.Add(snare);
        }
        for (int h = 0; h < 2; ++h) {
            Noise hat;
            hat.start = t + beat * 0.5f * static_cast<float>(h);
            hat.duration = 0.025f;
            hat.amp = h == 0 ? 0.05f : 0.035f;
            hat.highpassHz = 7000;
            hat.env = {0.001f, 0.015f, 0.0f, 0.02f};
            // k * 2 + h runs from 0 to 7, so the eight hats of a bar have different seeds.
            hat.seed = seed * 3 + static_cast<uint32_t>(k * 2 + h);
            b.Add(hat);
        }
    }
}

}  // namespace

std::vector<std::string> MusicNames() {
    std::vector<std::string> names;
    for (const auto& s : Styles()) names.emplace_back(s.name);
    return names;
}

bool IsMusicName(const std::string& name) {
    return Find(name) != nullptr;
}

std::optional<float> NaturalMusicSeconds(const std::string& name) {
    const Style* s = Find(name);
    if (s == nullptr) return std::nullopt;
    // Four beats to the bar: 12 bars at 96 beats a minute are 48 beats, or 30 seconds.
    return static_cast<float>(s->bars) * 4 * 60 / s->bpm;
}

SynthBuffer MakeMusic(const std::string& name, float seconds) {
    const Style* style = Find(name);
    // An unknown name gives a short buffer with no notes in it rather than a failure.
    if (style == nullptr) return SynthBuffer(1.0f);
    const Style& s = *style;
    const float natural = *NaturalMusicSeconds(name);
    // Anything under 5 seconds, zero and negative values included, means the natural length.
    const float length = seconds >= 5 ? seconds : natural;
    // The tempo bends to fit the length, so the piece ends on a bar line: 12 bars in 24 seconds
    // make a beat of 0.5 seconds, where the natural 30 seconds make it 0.625.
    const float beat = length / (static_cast<float>(s.bars) * 4);
    const float bar = beat * 4;
    SynthBuffer b(length);
    Rng rng(s.seed);

    const int chords = static_cast<int>(s.progression.size());
    auto chordAt = [&](int barIndex) { return s.progression[static_cast<size_t>(barIndex % chords)]; };

    // Melody in phrases of two bars: A A' B A', so that it is heard as a tune and not a walk.
    const Phrase a = Compose(s, rng, chordAt(0), chordAt(1));
    // Composed after the first phrase from the same generator, so swapping the two would change
    // both.
    const Phrase bPhrase = Compose(s, rng, chordAt(2), chordAt(3));
    for (int p = 0; p * 2 < s.bars; ++p) {
        const int barIndex = p * 2;
        const Phrase& phrase = (p % 4 == 2) ? bPhrase : a;
        // Moves the phrase from the chord it was composed on to the one at this bar. With the
        // progression 0, 5, 3, 4, the first phrase goes up 3 degrees when it returns at bar 2, and
        // the second, composed on chord 3, goes down 3 at bar 4.
        const int shift = chordAt(barIndex) - chordAt(p % 4 == 2 ? 2 : 0);  // follow the chords
        const bool variation = p % 2 == 1;
        for (const auto& n : phrase.notes) {
            // Cuts the last phrase in half when the number of bars is odd. Stopping here is
            // enough, because the notes are in order of time.
            if (barIndex * 8 + n.eighth >= s.bars * 8) break;
            int deg = n.degree + shift;
            // The varied repeat differs only in its last four eighths: even ones go up a degree,
            // odd ones down.
            if (variation && n.eighth >= 12) deg += (n.eighth % 2 == 0) ? 1 : -1;
            const float at = static_cast<float>(barIndex) * bar + static_cast<float>(n.eighth) * beat * 0.5f;
            // Notes sound for 90% of their length, which leaves a small gap before the next.
            LeadNote(b, s.lead, Degree(s, s.root, deg), at, static_cast<float>(n.length) * beat * 0.5f * 0.9f,
                     0.3f, 0.15f);
        }
    }

    for (int barIndex = 0; barIndex < s.bars; ++barIndex) {
        const float t0 = static_cast<float>(barIndex) * bar;
        const int chord = chordAt(barIndex);
        // Pad: the chord held through the bar, a little to the left.
        for (int k = 0; k < 3; ++k) {
            Tone pad;
            // Degrees 0, 2 and 4 above the chord's root, an octave below the melody.
            pad.hz = MidiToHz(Degree(s, s.root - 12, chord + 2 * k));
            pad.start = t0;
            pad.duration = bar * 0.92f;
            pad.amp = 0.07f;
            pad.wave = Wave::Triangle;
            pad.env = {bar * 0.2f, 0.5f, 0.8f, bar * 0.3f};
            pad.pan = -0.3f;
            b.Add(pad);
        }
        // Bass on the chord's root, with a walk to the fifth.
        for (int k = 0; k < 4; k += 2) {
            Tone bass;
            // Two octaves below the melody. The note on the third beat of each second bar is four
            // degrees up, the chord's fifth in a seven-step scale; the others stay on the root.
            bass.hz = MidiToHz(Degree(s, s.root - 24, chord + (k == 2 && barIndex % 2 == 1 ? 4 : 0)));
            bass.start = t0 + beat * static_cast<float>(k);
            bass.duration = beat * 1.6f;
            bass.amp = 0.28f;
            bass.wave = Wave::Fm;
            bass.fmRatio = 1;
            bass.fmIndex = 0.8f;
            bass.env = {0.005f, 0.3f, 0.4f, 0.1f};
            b.Add(bass);
        }
        if (s.arpeggio)
            for (int k = 0; k < 8; ++k) {
                Tone arp;
                // Goes up the chord and back, as degrees 0, 2, 4, 2, twice in a bar.
                arp.hz = MidiToHz(Degree(s, s.root, chord + (k % 4 == 3 ? 2 : 2 * (k % 4))));
                arp.start = t0 + beat * 0.5f * static_cast<float>(k);
                arp.duration = beat * 0.3f;
                arp.amp = 0.07f;
                arp.wave = Wave::Sine;
                arp.env = {0.002f, 0.12f, 0.0f, 0.1f};
                arp.pan = 0.5f;
                b.Add(arp);
            }
        // The bar number goes into the seed, so that the drum noise is not identical from bar to
        // bar.
        if (s.drums) Drums(b, t0, beat, s.seed + static_cast<uint32_t>(barIndex));
    }

    // The delay is three quarters of a beat, so the echo keeps time at any length. Levelling comes
    // last in order to take in what the echo adds.
    b.Echo(beat * 0.75f, 0.3f, 0.25f);
    b.Normalize(0.8f);
    return b;
}

}  // namespace nebula
