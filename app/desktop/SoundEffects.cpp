#include "app/desktop/SoundEffects.h"

#include <initializer_list>

namespace nebula {
namespace {

Envelope Pluck(float decay) {
    return {0.003f, decay, 0.0f, decay * 0.6f};
}
Envelope Held(float attack, float release) {
    return {attack, 0.2f, 0.8f, release};
}

Tone Note(float hz, float start, float duration, float amp, Wave wave, Envelope env) {
    Tone t;
    t.hz = hz;
    t.start = start;
    t.duration = duration;
    t.amp = amp;
    t.wave = wave;
    t.env = env;
    return t;
}

Tone Bell(float hz, float start, float amp, float decay, float ratio = 3.5f, float index = 2.5f) {
    Tone t = Note(hz, start, decay * 2, amp, Wave::Fm, Pluck(decay));
    t.fmRatio = ratio;
    t.fmIndex = index;
    return t;
}

Tone Glide(float from, float to, float start, float duration, float amp, Wave wave) {
    Tone t = Note(from, start, duration, amp, wave, {0.01f, duration, 0.7f, 0.05f});
    t.hzEnd = to;
    return t;
}

Noise Burst(float start, float duration, float amp, float lowpass, float highpass = 0, uint32_t seed = 1) {
    Noise n;
    n.start = start;
    n.duration = duration;
    n.amp = amp;
    n.lowpassHz = lowpass;
    n.highpassHz = highpass;
    n.seed = seed;
    n.env = {0.004f, duration * 0.5f, 0.3f, duration * 0.5f};
    return n;
}

// Ascending or descending notes, one after another.
void Run(SynthBuffer& b, std::initializer_list<float> midi, float start, float step, float amp, float decay,
         float ratio = 3.5f, float index = 1.5f) {
    float t = start;
    for (float m : midi) {
        b.Add(Bell(MidiToHz(m), t, amp, decay, ratio, index));
        t += step;
    }
}

void Marimba(SynthBuffer& b, float midi, float start, float amp) {
    b.Add(Bell(MidiToHz(midi), start, amp, 0.18f, 4.0f, 1.8f));
    b.Add(Note(MidiToHz(midi), start, 0.3f, amp * 0.5f, Wave::Sine, Pluck(0.25f)));
}

void Thud(SynthBuffer& b, float start, float hz, float amp) {
    b.Add(Glide(hz, hz * 0.35f, start, 0.18f, amp, Wave::Sine));
    b.Add(Burst(start, 0.06f, amp * 0.5f, 900));
}

void Whoosh(SynthBuffer& b, float start, float duration, bool rising, float amp) {
    Noise n = Burst(start, duration, amp, rising ? 300 : 3000, 0, 7);
    n.lowpassEndHz = rising ? 3500 : 250;
    n.env = {duration * 0.45f, duration, 0.8f, duration * 0.4f};
    b.Add(n);
}

void Bubbles(SynthBuffer& b, float start, float duration, int count, float lowHz, uint32_t seed) {
    uint32_t s = seed;
    auto rnd = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < count; ++i) {
        const float at = start + rnd() * duration, hz = lowHz * (1 + rnd() * 1.5f);
        b.Add(Glide(hz, hz * 1.8f, at, 0.05f + rnd() * 0.04f, 0.18f, Wave::Sine));
    }
}

void Hiss(SynthBuffer& b, float start, float duration, float amp) {
    Noise n = Burst(start, duration, amp, 0, 2500, 11);
    n.env = {0.005f, duration * 0.4f, 0.2f, duration * 0.6f};
    b.Add(n);
}

}  // namespace

SynthBuffer MakeSoundEffect(int id) {
    SynthBuffer b;
    switch (id) {
        case sound::kZoneSwitch:  // zone switch: a sweep of air with a rising tone
            Whoosh(b, 0, 0.7f, true, 0.5f);
            b.Add(Glide(300, 900, 0.05f, 0.6f, 0.25f, Wave::Triangle));
            break;
        case sound::kCoin:  // a coin
            b.Add(Bell(MidiToHz(83), 0, 0.5f, 0.08f, 2.0f, 1.2f));
            b.Add(Bell(MidiToHz(88), 0.07f, 0.55f, 0.25f, 2.0f, 1.2f));
            break;
        case sound::kRepairOrUpgrade:  // repaired or upgraded: two knocks, then a bright rising chord
            Thud(b, 0, 220, 0.5f);
            Thud(b, 0.12f, 260, 0.5f);
            Run(b, {72, 76, 79, 84}, 0.26f, 0.06f, 0.35f, 0.3f);
            break;
        case sound::kInstalmentPaid:  // an instalment paid: a tick and a soft double chime
            b.Add(Burst(0, 0.03f, 0.4f, 6000, 1500));
            b.Add(Bell(MidiToHz(84), 0.04f, 0.35f, 0.18f, 2.0f, 1.0f));
            b.Add(Bell(MidiToHz(91), 0.12f, 0.35f, 0.3f, 2.0f, 1.0f));
            break;
        case sound::kLevelReached:  // a level reached: a little fanfare
            Run(b, {72, 76, 79}, 0, 0.09f, 0.4f, 0.2f, 1.0f, 1.5f);
            b.Add(Bell(MidiToHz(84), 0.27f, 0.5f, 0.5f, 1.0f, 1.5f));
            Run(b, {96, 100, 103}, 0.3f, 0.05f, 0.15f, 0.15f);
            break;
        case sound::kFurnitureChanged:  // furniture changed: a soft thump and a woody pair
            Thud(b, 0, 160, 0.35f);
            Marimba(b, 67, 0.05f, 0.4f);
            Marimba(b, 74, 0.15f, 0.4f);
            break;
        case sound::kRefused:  // refused: a low falling buzz
            b.Add(Note(MidiToHz(52), 0, 0.12f, 0.35f, Wave::Square, Pluck(0.12f)));
            b.Add(Note(MidiToHz(48), 0.14f, 0.2f, 0.35f, Wave::Square, Pluck(0.18f)));
            break;
        case sound::kShipEngine: {  // a ship's engine: a rumble that swells
            Noise n = Burst(0, 1.4f, 0.7f, 180, 0, 3);
            n.env = {0.4f, 1.0f, 0.9f, 0.5f};
            b.Add(n);
            b.Add(Glide(55, 110, 0, 1.4f, 0.35f, Wave::Saw));
            break;
        }
        case sound::kWindowOpen:  // a window opens: an upward pop
            b.Add(Glide(480, 960, 0, 0.09f, 0.45f, Wave::Triangle));
            b.Add(Bell(MidiToHz(84), 0.06f, 0.2f, 0.12f, 2.0f, 0.8f));
            break;
        case sound::kWindowClose:  // a window closes: a downward pop
            b.Add(Glide(960, 480, 0, 0.09f, 0.45f, Wave::Triangle));
            b.Add(Bell(MidiToHz(72), 0.06f, 0.2f, 0.12f, 2.0f, 0.8f));
            break;
        case sound::kBuildingMenuOpen:  // a building's menu opens: two marimba notes up
            Marimba(b, 79, 0, 0.45f);
            Marimba(b, 86, 0.08f, 0.45f);
            break;
        case sound::kAreaMenuClose:  // the area menu closes: the same notes down
            Marimba(b, 86, 0, 0.45f);
            Marimba(b, 79, 0.08f, 0.45f);
            break;
        case sound::kElevatorDoorOpen:  // elevator door opens: a slide and a high ding
            Whoosh(b, 0, 0.45f, true, 0.25f);
            b.Add(Bell(MidiToHz(88), 0.05f, 0.45f, 0.6f, 1.0f, 1.2f));
            break;
        case sound::kElevatorDoorClose:  // elevator door closes: a slide, a lower ding and a bump
            Whoosh(b, 0, 0.45f, false, 0.25f);
            b.Add(Bell(MidiToHz(81), 0.05f, 0.4f, 0.5f, 1.0f, 1.2f));
            Thud(b, 0.42f, 140, 0.35f);
            break;
        case sound::kButton:  // a plain button: a short click
            b.Add(Note(1250, 0, 0.03f, 0.4f, Wave::Triangle, Pluck(0.03f)));
            b.Add(Burst(0, 0.01f, 0.2f, 8000, 2000));
            break;
        case sound::kWatering:  // watering: a splash and bubbles
            b.Add(Burst(0, 0.35f, 0.45f, 2500, 300, 5));
            Bubbles(b, 0.1f, 0.6f, 14, 500, 15);
            break;
        case sound::kBigCrystalHit:  // the big crystal is hit: a clang with inharmonic ring
            b.Add(Bell(MidiToHz(76), 0, 0.5f, 0.6f, 2.76f, 4.0f));
            b.Add(Bell(MidiToHz(83), 0, 0.3f, 0.4f, 5.4f, 2.0f));
            b.Add(Burst(0, 0.05f, 0.4f, 5000, 800));
            break;
        case sound::kRobotCleaning:  // a robot cleans: brushing strokes
            for (int i = 0; i < 4; ++i) {
                Noise n = Burst(0.15f * static_cast<float>(i), 0.12f, 0.35f, 4000, 1200,
                                20 + static_cast<uint32_t>(i));
                n.env = {0.04f, 0.08f, 0.5f, 0.05f};
                b.Add(n);
            }
            break;
        case sound::kRoomCleaned:  // a room cleaned: a sparkle
            Run(b, {88, 91, 95, 100}, 0, 0.05f, 0.25f, 0.25f, 3.0f, 1.0f);
            break;
        case sound::kRobotLiesDown:  // a robot lies down: a falling robotic tone
            b.Add(Glide(620, 200, 0, 0.35f, 0.3f, Wave::Square));
            break;
        case sound::kWashingMachine: {  // a washing machine: a hum that sways, with water
            Tone hum = Note(110, 0, 1.0f, 0.3f, Wave::Saw, Held(0.1f, 0.2f));
            hum.tremolo = 0.6f;
            b.Add(hum);
            Noise slosh = Burst(0, 1.0f, 0.2f, 700, 0, 9);
            slosh.env = {0.2f, 0.5f, 0.7f, 0.2f};
            b.Add(slosh);
            break;
        }
        case sound::kRobotRested:  // a robot has rested: a rising tone and two beeps
            b.Add(Glide(200, 700, 0, 0.3f, 0.3f, Wave::Square));
            b.Add(Note(1320, 0.34f, 0.05f, 0.25f, Wave::Sine, Pluck(0.05f)));
            b.Add(Note(1320, 0.44f, 0.05f, 0.25f, Wave::Sine, Pluck(0.05f)));
            break;
        case sound::kSpaBubbles:  // spa bubbling
            Bubbles(b, 0, 1.0f, 22, 300, 22);
            break;
        case sound::kHatchOpen:  // a ship's hatch opens: a hiss, then a rising clunk
            Hiss(b, 0, 0.5f, 0.35f);
            Thud(b, 0.45f, 200, 0.4f);
            b.Add(Glide(180, 320, 0.45f, 0.12f, 0.2f, Wave::Square));
            break;
        case sound::kHatchClose:  // a ship's hatch closes: a clunk, then a falling hiss
            Thud(b, 0, 200, 0.45f);
            b.Add(Glide(320, 160, 0, 0.12f, 0.2f, Wave::Square));
            Hiss(b, 0.1f, 0.4f, 0.3f);
            break;
        case sound::kCooking: {  // cooking: a sizzle
            Noise n = Burst(0, 1.0f, 0.4f, 0, 1800, 25);
            n.crackle = 0.7f;
            n.env = {0.05f, 0.5f, 0.8f, 0.2f};
            b.Add(n);
            break;
        }
        case sound::kFirstToolStrike:  // the first digging tool: a deep thud
            Thud(b, 0, 150, 0.7f);
            b.Add(Burst(0, 0.15f, 0.3f, 600, 0, 26));
            break;
        case sound::kSecondToolStrike:  // the second digging tool: a scrape and a tick
            b.Add(Burst(0, 0.12f, 0.4f, 3000, 900, 27));
            b.Add(Note(300, 0, 0.04f, 0.3f, Wave::Triangle, Pluck(0.04f)));
            break;
        case sound::kSeedPlanted:  // a seed planted: a soft pop and a small chirp
            b.Add(Burst(0, 0.04f, 0.3f, 1200));
            b.Add(Glide(700, 1100, 0.04f, 0.08f, 0.25f, Wave::Sine));
            break;
        case sound::kMachine: {  // a machine: two clanks and a whir
            b.Add(Bell(MidiToHz(60), 0, 0.35f, 0.1f, 1.41f, 3.0f));
            b.Add(Bell(MidiToHz(55), 0.1f, 0.35f, 0.1f, 1.41f, 3.0f));
            Tone whir = Glide(180, 420, 0.2f, 0.35f, 0.2f, Wave::Saw);
            whir.tremolo = 0.5f;
            b.Add(whir);
            break;
        }
        case sound::kChestCollected:  // a chest collected: a chord and a sparkle
            for (float m : {72.0f, 76.0f, 79.0f}) b.Add(Bell(MidiToHz(m), 0, 0.25f, 0.5f, 1.0f, 1.2f));
            Run(b, {91, 95, 98, 103}, 0.12f, 0.05f, 0.18f, 0.2f);
            break;
        case sound::kTutorialStep:  // a tutorial step: a gentle two-note chime
            b.Add(Bell(MidiToHz(84), 0, 0.35f, 0.4f, 1.0f, 0.8f));
            b.Add(Bell(MidiToHz(91), 0.14f, 0.35f, 0.5f, 1.0f, 0.8f));
            break;
        case sound::kCrystalCollected:  // a crystal collected: a glassy ping
            b.Add(Bell(MidiToHz(96), 0, 0.4f, 0.35f, 3.5f, 1.5f));
            b.Add(Bell(MidiToHz(103), 0.05f, 0.2f, 0.3f, 3.5f, 1.5f));
            break;
        case sound::kWoodCollected:  // wood collected: wooden knocks
            Marimba(b, 55, 0, 0.5f);
            Marimba(b, 62, 0.09f, 0.45f);
            break;
        case sound::kWoodMenuBack:  // back to the first menu: a soft falling blip
            b.Add(Glide(900, 600, 0, 0.08f, 0.35f, Wave::Triangle));
            break;
        case sound::kDrillTakesCrystal:  // the drill takes a crystal: a zap and a ping
            b.Add(Glide(1800, 400, 0, 0.1f, 0.25f, Wave::Saw));
            b.Add(Bell(MidiToHz(93), 0.08f, 0.35f, 0.3f, 3.5f, 1.5f));
            break;
        case sound::kHarvestCollected:  // a harvest collected: a happy run up a pentatonic scale
            Run(b, {72, 74, 76, 79, 81, 84}, 0, 0.055f, 0.35f, 0.25f, 1.0f, 1.2f);
            break;
        case sound::kImpact:  // an impact: a low boom
            b.Add(Burst(0, 0.4f, 0.6f, 400, 0, 39));
            b.Add(Glide(90, 40, 0, 0.4f, 0.5f, Wave::Sine));
            break;
        case sound::kSeedGoneFirstSlot:  // a seed fades away: a poof
            b.Add(Burst(0, 0.15f, 0.35f, 2000, 200, 40));
            b.Add(Glide(600, 300, 0, 0.15f, 0.2f, Wave::Sine));
            break;
        case sound::kSeedGone:  // the same, a little higher
            b.Add(Burst(0, 0.15f, 0.35f, 3000, 300, 41));
            b.Add(Glide(800, 420, 0, 0.15f, 0.2f, Wave::Sine));
            break;
        case sound::kAchievement:  // an achievement: a brassy fanfare and a sparkle
            for (float m : {60.0f, 64.0f, 67.0f}) {
                Tone brass = Note(MidiToHz(m), 0, 0.18f, 0.22f, Wave::Fm, {0.02f, 0.2f, 0.7f, 0.1f});
                brass.fmRatio = 1;
                brass.fmIndex = 2.5f;
                b.Add(brass);
            }
            for (float m : {67.0f, 72.0f, 76.0f}) {
                Tone brass = Note(MidiToHz(m), 0.22f, 0.6f, 0.22f, Wave::Fm, {0.02f, 0.3f, 0.7f, 0.4f});
                brass.fmRatio = 1;
                brass.fmIndex = 2.5f;
                brass.vibrato = 0.15f;
                b.Add(brass);
            }
            Run(b, {96, 100, 103, 108}, 0.3f, 0.06f, 0.15f, 0.3f);
            break;
        case sound::kWaitShortened:  // a wait shortened with gems: a magic shimmer
            Run(b, {79, 83, 86, 91, 95, 98, 103}, 0, 0.04f, 0.22f, 0.35f, 3.0f, 1.2f);
            b.Add(Glide(500, 2000, 0, 0.35f, 0.1f, Wave::Sine));
            break;
        case sound::kBombHit:  // a bomb hits the drill: an explosion
            b.Add(Burst(0, 0.7f, 0.8f, 1200, 0, 44));
            b.Add(Glide(120, 35, 0, 0.5f, 0.6f, Wave::Sine));
            break;
        case sound::kAdvertOffer:  // the advert offer slides in: a whoosh and a chime
            Whoosh(b, 0, 0.4f, true, 0.3f);
            b.Add(Bell(MidiToHz(86), 0.3f, 0.4f, 0.4f, 1.0f, 1.0f));
            b.Add(Bell(MidiToHz(93), 0.38f, 0.3f, 0.4f, 1.0f, 1.0f));
            break;
        default:  // 30, 36 and anything unknown: a neutral blip
            b.Add(Note(MidiToHz(id == 36 ? 79 : 76), 0, 0.06f, 0.3f, Wave::Sine, Pluck(0.08f)));
            break;
    }
    b.Normalize(0.85f);
    return b;
}

}  // namespace nebula
