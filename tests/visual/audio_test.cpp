#include <cmath>
#include <cstdlib>
#include <set>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/MixerAudio.h"
#include "app/desktop/Music.h"
#include "app/desktop/SoundEffects.h"
#include "app/desktop/SpatialMix.h"

namespace nebula::test {
namespace {

PlayParams At(float x, float z, float blend, float maxDistance) {
    PlayParams p;
    p.x = x;
    p.z = z;
    p.spatialBlend = blend;
    p.maxDistance = maxDistance;
    return p;
}

TEST(Spatialize, RollsOffWithDistanceAsFarAsTheBlendSays) {
    struct Case {
        PlayParams p;
        float volume, left, right;
    };
    const Case cases[] = {
        {At(0, 0, 0, 50), 0.5f, 0.5f, 0.5f},    // flat: the volume as it is
        {At(0, 400, 0, 50), 0.5f, 0.5f, 0.5f},  // flat sounds ignore distance
        {At(0, 10, 1, 20), 1, 0.5f, 0.5f},      // halfway to the range: half as loud
        {At(0, 30, 1, 20), 1, 0, 0},            // out of range: silent
        {At(0, 30, 0.5f, 20), 1, 0.5f, 0.5f},   // half placed: half of it rolls off
        {At(-10, 0, 1, 20), 1, 0.5f, 0.25f},    // to the left: the right ear hears less
        {At(10, 0, 1, 20), 1, 0.25f, 0.5f},    {At(0, 0, 1, 20), 2, 1, 1},  // volume is capped at 1
    };
    for (const Case& c : cases) {
        const EarGains g = Spatialize(c.p, c.volume, {});
        EXPECT_NEAR(g.left, c.left, 1e-4f) << c.p.x << "," << c.p.z << " blend " << c.p.spatialBlend;
        EXPECT_NEAR(g.right, c.right, 1e-4f) << c.p.x << "," << c.p.z << " blend " << c.p.spatialBlend;
    }
    // Distances count from the listener.
    const EarGains moved = Spatialize(At(100, 10, 1, 20), 1, {100, 0, 0});
    EXPECT_NEAR(moved.left, 0.5f, 1e-4f);
}

// A fingerprint of a clip's opening, to tell clips apart.
std::vector<int> Fingerprint(const SynthBuffer& b) {
    std::vector<int> f;
    for (size_t i = 0; i < std::min<size_t>(b.Frames(), 8000); i += 200)
        f.push_back(static_cast<int>(b.Left()[i] * 1000));
    return f;
}

TEST(SoundEffects, EveryIdHasItsOwnShortAudibleClip) {
    std::set<std::vector<int>> seen;
    for (int id = 0; id < sound::kCount; ++id) {
        SCOPED_TRACE(id);
        const SynthBuffer b = MakeSoundEffect(id);
        EXPECT_GT(b.Peak(), 0.5f);
        EXPECT_LE(b.Peak(), 1.0f);
        EXPECT_GT(b.Seconds(), 0.02f);  // a click may be very short
        EXPECT_LT(b.Seconds(), 3.0f);
        EXPECT_TRUE(seen.insert(Fingerprint(b)).second) << "sounds like an earlier id";
    }
}

TEST(Music, EveryPieceIsADistinctLoopOfTheRightLength) {
    const auto names = MusicNames();
    ASSERT_EQ(names.size(), static_cast<size_t>(kHotelSongs + 1 + kPlanets));
    EXPECT_EQ(names.front(), "music:hotel0");
    EXPECT_EQ(names[kHotelSongs], "music:ship");
    EXPECT_EQ(names.back(), "music:planet4");
    std::set<std::vector<int>> seen;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const float natural = *NaturalMusicSeconds(name);
        EXPECT_GE(natural, 20.0f);
        EXPECT_LE(natural, 40.0f);
        const SynthBuffer b = MakeMusic(name);
        EXPECT_EQ(b.Frames(), static_cast<size_t>(std::lround(natural * kSynthRate)));
        EXPECT_GT(b.Peak(), 0.5f);
        EXPECT_TRUE(seen.insert(Fingerprint(b)).second);
    }
    // Asked for another length, a piece is stretched to exactly that.
    EXPECT_EQ(MakeMusic("music:ship", 31.5f).Frames(), static_cast<size_t>(31.5f * kSynthRate));
    EXPECT_FALSE(NaturalMusicSeconds("music:disco").has_value());
    EXPECT_FALSE(IsMusicName("music:disco"));
}

TEST(SynthBuffer, ALoopWrapsItsTailRoundToTheStart) {
    SynthBuffer loop(1.0f);
    Tone t;
    t.start = 0.9f;
    t.duration = 0.3f;  // rings past the end
    loop.Add(t);
    EXPECT_EQ(loop.Frames(), static_cast<size_t>(kSynthRate));
    EXPECT_NE(loop.Left()[kSynthRate / 10], 0.0f);  // 0.1 s in: the wrapped tail
    EXPECT_EQ(loop.Left()[kSynthRate / 2], 0.0f);
}

// The mixer on SDL's dummy sound driver: voices start, pause, stop and end like on a device.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        audio = MixerAudio::Open(why);
        if (!audio) GTEST_SKIP() << "no dummy sound driver: " << why;
    }
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerTest, VoicesPlayPauseAndStop) {
    // Looping voices never end by themselves, so a slow machine cannot see a clip run out mid-test.
    PlayParams flat;
    flat.loop = true;
    PlayParams placed = At(5, 0, 1, 20);
    placed.loop = true;
    const int coin = audio->Play(AudioClip{"coin", 1, 0.3f}, flat);
    const int door = audio->Play(AudioClip{"door", 12, 0.5f}, placed);
    EXPECT_NE(coin, door);
    EXPECT_TRUE(audio->IsPlaying(coin));
    EXPECT_TRUE(audio->IsPlaying(door));
    audio->Pause(coin, true);
    EXPECT_FALSE(audio->IsPlaying(coin));
    audio->Pause(coin, false);
    EXPECT_TRUE(audio->IsPlaying(coin));
    audio->Stop(coin);
    EXPECT_FALSE(audio->IsPlaying(coin));
    EXPECT_TRUE(audio->IsPlaying(door));
    audio->Stop(12345);  // unknown voices are ignored
    audio->SetVolume(12345, 0.5f);
    EXPECT_FALSE(audio->IsPlaying(12345));
}

TEST_F(MixerTest, MusicCountsAsPlayingWhileItIsMadeAndThenSounds) {
    PlayParams loop;
    loop.loop = true;
    const int song = audio->Play(AudioClip{"music:hotel1", -1, 0}, loop);
    EXPECT_TRUE(audio->IsPlaying(song));
    for (int i = 0; i < 400 && audio->IsPlaying(song); ++i) {
        audio->Advance(0.01);
        SDL_Delay(5);
    }
    EXPECT_TRUE(audio->IsPlaying(song));
    EXPECT_FALSE(audio->IsPlaying(audio->Play(AudioClip{"music:disco", -1, 30}, loop)));
}

}  // namespace
}  // namespace nebula::test
