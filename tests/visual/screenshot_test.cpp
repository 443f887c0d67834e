// Writing the frame to a PNG: a write that fails, even only when the file is closed, is an error.
#include <SDL_image.h>

#include "app/desktop/Screenshot.h"
#include "tests/support/ScratchDir.h"
#include "tests/visual/offscreen_fixture.h"

namespace nebula::test {
namespace {

class ScreenshotTest : public OffscreenTest {};

TEST_F(ScreenshotTest, WritesAPictureAndReportsAFailedWrite) {
    testing_support::ScratchDir dir("nebula-shot");
    const std::string good = (dir.path / "frame.png").string();
    std::string why;
    ASSERT_TRUE(SaveRendererPng(renderer, good, why)) << why;
    SDL_Surface* back = IMG_Load(good.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 320);
    SDL_FreeSurface(back);

    struct Case {
        std::string file;
        const char* why;
    };
    const Case cases[] = {
        {"/dev/full", "a full device: the bytes fail when flushed"},
        {(dir.path / "no-such-folder" / "frame.png").string(), "a folder that does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        why.clear();
        EXPECT_FALSE(SaveRendererPng(renderer, c.file, why));
        EXPECT_NE(why.find("cannot write " + c.file), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace nebula::test
