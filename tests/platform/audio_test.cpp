/*
 * Checks the audio backend that records instead of sounding. Play notes the clip in one of two
 * lists and returns a voice number, and that voice then ages only through Advance, so the tests
 * decide exactly when a clip ends.
 */
#include <gtest/gtest.h>

#include "platform/Audio.h"

namespace nebula {
namespace {

TEST(RecordingAudio, RecordsSoundIdsAndMusicSeparately) {
    RecordingAudio audio;
    audio.Play({"coin", 45, 0.5f}, {});
    // The clip with id -1 is listed by name under music; the others are listed by id, repeats
    // included and in the order played.
    audio.Play({"theme", -1, 120.0f}, {.loop = true});
    audio.Play({"door", 3, 0.5f}, {});
    audio.Play({"coin", 45, 0.5f}, {});
    EXPECT_EQ(audio.TakeSoundIds(), (std::vector<int>{45, 3, 45}));
    EXPECT_EQ(audio.TakeMusic(), (std::vector<std::string>{"theme"}));
    EXPECT_TRUE(audio.TakeSoundIds().empty());
}

TEST(RecordingAudio, VoicesEndAfterTheirClipUnlessLooped) {
    RecordingAudio audio;
    const int once = audio.Play({"pop", 1, 1.0f}, {});
    // At pitch 2 the one-second clip lasts 0.5 seconds, so it is over after the first 0.6 while
    // the normal one plays on until 1.0.
    const int fast = audio.Play({"pop", 1, 1.0f}, {.pitch = 2.0f});
    const int looped = audio.Play({"hum", 2, 1.0f}, {.loop = true});
    const int paused = audio.Play({"pop", 1, 1.0f}, {});
    EXPECT_NE(once, fast);
    audio.Pause(paused, true);
    EXPECT_FALSE(audio.IsPlaying(paused));

    audio.Advance(0.6);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FALSE(audio.IsPlaying(fast));
    audio.Advance(0.4);
    EXPECT_FALSE(audio.IsPlaying(once));
    audio.Advance(100);
    EXPECT_TRUE(audio.IsPlaying(looped));

    audio.Pause(paused, false);
    EXPECT_TRUE(audio.IsPlaying(paused));  // no time passed while paused
    audio.Advance(1.0);
    EXPECT_FALSE(audio.IsPlaying(paused));

    audio.SetVolume(looped, 0.25f);
    audio.SetPosition(looped, 1, 2, 3);
    ASSERT_TRUE(audio.Find(looped).has_value());
    EXPECT_EQ(audio.Find(looped)->params.volume, 0.25f);
    EXPECT_EQ(audio.Find(looped)->params.z, 3.0f);
    audio.Stop(looped);
    EXPECT_FALSE(audio.IsPlaying(looped));
    // Voices that ran out are gone as well, not just the stopped one.
    EXPECT_EQ(audio.VoiceCount(), 0u);
    audio.Stop(looped);  // unknown voices are ignored
    audio.SetVolume(12345, 1.0f);
}

}  // namespace
}  // namespace nebula
