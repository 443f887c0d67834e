/*
 * Checks that drawn text is kept as textures and made again only when it has to be. Each test
 * starts a frame with BeginFrame, asks for texts through Get or FrameTarget, then reads how many
 * were rasterised in that frame and how many are held. The last two tests cover the choice of a
 * font set for a text's characters and the UTF-8 helpers, which need no renderer.
 */
#include <cstring>

#include "app/desktop/FrameTarget.h"
#include "app/desktop/TextCache.h"
#include "offscreen_fixture.h"

namespace nebula::test {
namespace {

class TextCacheTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        cache = std::make_unique<TextCache>(renderer, fonts());
    }
    void Release() override { cache.reset(); }
    std::unique_ptr<TextCache> cache;
};

TEST_F(TextCacheTest, AnUnchangedFrameRasterisesNothing) {
    TextStyle hud;
    hud.pixelSize = 20;
    TextStyle gold = hud;
    gold.color = {1, 0.8f, 0.2f, 1};
    for (int frame = 0; frame < 3; ++frame) {
        cache->BeginFrame();
        EXPECT_NE(cache->Get("Gold 1200", gold).texture, nullptr);
        EXPECT_NE(cache->Get("Gems 15", hud).texture, nullptr);
        // BeginFrame restarts this count, so the two textures made in frame 0 no longer show in
        // frames 1 and 2.
        EXPECT_EQ(cache->RasterisedThisFrame(), frame == 0 ? 2 : 0) << "frame " << frame;
    }
}

TEST_F(TextCacheTest, EachStyleChangeIsANewTexture) {
    TextStyle base;
    base.pixelSize = 18;
    cache->BeginFrame();
    cache->Get("Hotel", base);
    TextStyle bigger = base, coloured = base, outlined = base, wrapped = base;
    bigger.pixelSize = 19;
    coloured.color = {0.5f, 1, 1, 1};
    outlined.outlinePx = 2;
    wrapped.wrapWidth = 40;
    // Each style differs from base in a single field. With base itself and the changed text below,
    // that makes 1 + 4 + 1 = 6 entries.
    for (const TextStyle& s : {bigger, coloured, outlined, wrapped}) cache->Get("Hotel", s);
    cache->Get("Hotel!", base);
    EXPECT_EQ(cache->RasterisedThisFrame(), 6);
    EXPECT_EQ(cache->Size(), 6u);
}

TEST_F(TextCacheTest, AnOutlinedTextKeepsItsLinesAndGrowsByItsOutline) {
    TextStyle plain;
    plain.pixelSize = 30;
    TextStyle outlined = plain;
    outlined.outlinePx = 2;
    cache->BeginFrame();
    for (int wrap : {0, 400}) {
        SCOPED_TRACE(wrap);
        plain.wrapWidth = outlined.wrapWidth = wrap;
        const TextTexture p = cache->Get("Nebula Inn", plain), o = cache->Get("Nebula Inn", outlined);
        ASSERT_NE(o.texture, nullptr);
        // Two pixels above and two below add 4. Text broken onto an extra line would add far more.
        EXPECT_EQ(o.h, p.h + 4);
        EXPECT_GE(o.w, p.w);
    }
}

TEST_F(TextCacheTest, AFadingTextKeepsItsTexture) {
    Painter painter;
    FrameTarget target{renderer, painter, *cache, 320, 240};
    TextStyle style;
    style.pixelSize = 18;
    for (float alpha : {1.0f, 0.6f, 0.2f}) {
        cache->BeginFrame();
        // Alpha is the one colour channel that must not lead to a new texture when drawing through
        // the target.
        style.color.a = alpha;
        target.Text("Fading", style, {0, 0, 320, 240}, 1, 1);
        EXPECT_EQ(cache->RasterisedThisFrame(), alpha == 1.0f ? 1 : 0);
    }
}

TEST_F(TextCacheTest, TextsUnusedForAWhileAreFreed) {
    TextStyle style;
    cache->BeginFrame();
    cache->Get("old", style);
    // "old" is used in the first frame only and must outlast kKeepFrames further ones; the
    // BeginFrame after the loop is the one that drops it. "kept" is asked for each time, so it
    // stays.
    for (int64_t f = 0; f < TextCache::kKeepFrames; ++f) {
        cache->BeginFrame();
        cache->Get("kept", style);
    }
    EXPECT_EQ(cache->Size(), 2u);
    cache->BeginFrame();
    EXPECT_EQ(cache->Size(), 1u);
    EXPECT_EQ(cache->RasterisedThisFrame(), 0);
}

TEST_F(TextCacheTest, ATextTakesAFontSetThatCanShowIt) {
    EXPECT_EQ(cache->CoveringSet("Hotel", 0), 0);
    EXPECT_EQ(cache->CoveringSet("Отель", 0), 0);
    EXPECT_EQ(cache->CoveringSet("ホテル", 0), 1);
    EXPECT_EQ(cache->CoveringSet("호텔", 2), 2);
    // No switch to set 2 is expected for the Hangul here: the mixed text gets the same set as the
    // katakana alone.
    EXPECT_EQ(cache->CoveringSet("Hotel ホテル 호텔", 0), 1);
}

TEST(Utf8, DecodesAndPopsWholeCharacters) {
    // The four characters take 1, 2, 3 and 4 bytes, so every length of UTF-8 sequence is decoded.
    EXPECT_EQ(DecodeUtf8("aé€😀"), (std::u32string{U'a', U'é', U'€', U'😀'}));
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));  // cut short
    // A byte that can't start a character becomes U+FFFD, and decoding goes on with the next one.
    EXPECT_EQ(DecodeUtf8("\xFFz"), (std::u32string{0xFFFD, U'z'}));
    std::string s = "añ호";
    PopUtf8(s);
    EXPECT_EQ(s, "añ");
    PopUtf8(s);
    EXPECT_EQ(s, "a");
    PopUtf8(s);
    // The string is already empty here, and popping must leave it so.
    PopUtf8(s);
    EXPECT_EQ(s, "");
}

}  // namespace
}  // namespace nebula::test
