// The icon: one set of shapes, drawn as pixels for the window and the PNG sizes and written as the
// scalable SVG.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/GameIcon.h"

namespace nebula {
namespace {

uint32_t Alpha(uint32_t px) { return px >> 24; }

TEST(GameIcon, EverySizeIsARoundedTileWithSmoothEdges) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        const std::vector<uint32_t> px = IconPixels(size);
        ASSERT_EQ(px.size(), static_cast<size_t>(size * size));
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y * size + x)]; };
        // The rounded corners are see-through; the middle is solid.
        EXPECT_EQ(Alpha(at(0, 0)), 0u);
        EXPECT_EQ(Alpha(at(size - 1, size - 1)), 0u);
        EXPECT_EQ(Alpha(at(size / 2, size / 2)), 255u);
    }
    // Averaged samples: along the middle row of the 256 px icon, the tile's edge falls inside a
    // pixel, which is partly covered rather than cut hard.
    const std::vector<uint32_t> big = IconPixels(256);
    bool partial = false;
    for (int x = 0; x < 16; ++x) {
        const uint32_t a = Alpha(big[static_cast<size_t>(128 * 256 + x)]);
        partial = partial || (a > 0 && a < 255);
    }
    EXPECT_TRUE(partial);
}

TEST(GameIcon, TheSvgHoldsOneElementPerShape) {
    const std::string svg = IconSvg();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    size_t elements = 0;
    for (size_t at = svg.find("/>"); at != std::string::npos; at = svg.find("/>", at + 2)) ++elements;
    EXPECT_EQ(elements, IconShapeCount());
    EXPECT_GT(IconShapeCount(), 10u);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace nebula
