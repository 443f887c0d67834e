#pragma once
// A software renderer over a surface, with the fonts, for tests that draw.
#include <cstring>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/desktop/FontLibrary.h"

namespace nebula::test {

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string why;
        fontLibrary = std::make_unique<FontLibrary>();
        ASSERT_TRUE(fontLibrary->Locate("", why)) << why;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        Release();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        fontLibrary.reset();  // fonts close before the font library stops
        TTF_Quit();
    }
    // Tests that keep textures of the renderer free them here, before it goes.
    virtual void Release() {}

    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        Uint32 v;
        std::memcpy(&v, row + 4 * x, 4);
        SDL_Color c;
        SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    std::unique_ptr<FontLibrary> fontLibrary;
    FontLibrary& fonts() { return *fontLibrary; }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace nebula::test
