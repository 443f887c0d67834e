#pragma once
// Rendered text as images, kept while they are drawn: an ordinary frame whose texts have not
// changed rasterises nothing. An image unused for kKeepFrames frames is freed.
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/Painter.h"

namespace nebula {

struct TextStyle {
    int fontSet = 0;
    int pixelSize = 24;
    PaintColor color;
    int outlinePx = 0;  // 0: no outline
    PaintColor outlineColor;
    int wrapWidth = 0;  // pixels; 0: one line per line break
    int hAlign = 1;     // of the lines within a wrapped block: 0 left, 1 centre, 2 right
};

struct TextImage {
    SDL_Surface* image = nullptr;  // ARGB8888 with the glyphs' coverage as alpha; owned by the cache
    int w = 0, h = 0;
};

class TextCache final {
public:
    static constexpr int64_t kKeepFrames = 120;

    explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts a frame: frees what has not been used for kKeepFrames frames.
    void BeginFrame();
    // The image of `text` in `style`; an empty image for empty text or a font failure.
    TextImage Get(const std::string& text, const TextStyle& style);

    int RasterisedThisFrame() const { return rasterised_; }
    size_t Size() const { return entries_.size(); }

    // The font set that can show every character of `text`: `preferred` when it can, else the
    // first set that can, else `preferred`.
    int CoveringSet(const std::string& text, int preferred);

private:
    struct Entry {
        TextImage tex;
        int64_t lastUsed = 0;
    };
    TextImage Rasterise(const std::string& text, const TextStyle& style);

    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    int rasterised_ = 0;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& s);
// Removes the last character (not byte) of a UTF-8 string.
void PopUtf8(std::string& s);

}  // namespace nebula
