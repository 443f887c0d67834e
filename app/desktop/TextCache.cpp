/*
 * Turns styled text into images with SDL_ttf and keeps them under a key built from the style and
 * the text. On a miss, Get calls Rasterise, which lets CoveringSet choose a font set and then
 * draws the fill and, if asked for, an outline beneath it. BeginFrame has to run once per frame:
 * it advances the counter by which entries age and frees the stale ones, so an image from Get
 * should not be held across frames. DecodeUtf8 supplies the code points for the coverage test.
 */
#include "app/desktop/TextCache.h"

#include <algorithm>
#include <cstring>

namespace nebula {
namespace {

void AppendColor(std::string& key, PaintColor c) {
    const SDL_Color s = ToSdl(c);
    key.push_back(static_cast<char>(s.r));
    key.push_back(static_cast<char>(s.g));
    key.push_back(static_cast<char>(s.b));
    key.push_back(static_cast<char>(s.a));
}

// The text goes last and each colour takes four bytes, so a '|' or digits inside the text cannot
// make two different requests share a key. The outline colour counts only when there is an
// outline, so styles that differ just in an unused colour share an image.
std::string KeyOf(const std::string& text, const TextStyle& s) {
    std::string key;
    key.reserve(text.size() + 40);
    key += std::to_string(s.fontSet) + '|' + std::to_string(s.pixelSize) + '|' + std::to_string(s.outlinePx) +
           '|' + std::to_string(s.wrapWidth) + '|' + std::to_string(s.hAlign) + '|';
    AppendColor(key, s.color);
    if (s.outlinePx > 0) AppendColor(key, s.outlineColor);
    key += '|';
    key += text;
    return key;
}

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color color, int wrapWidth,
                         int hAlign) {
    TTF_SetFontWrappedAlign(font, hAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : hAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 still breaks at line feeds.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color,
                                          static_cast<Uint32>(std::max(0, wrapWidth)));
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte keeps its low bits: E2 82 AC starts as 2, then takes in 02 and 2C to give
        // 20AC.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Stepping on by one byte, not by the whole sequence, lets a valid character right after a
        // broken lead byte still decode.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void PopUtf8(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // the lead byte (or an ASCII one) ends the character
    }
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture != nullptr) SDL_DestroyTexture(e.tex.texture);
}

void TextCache::BeginFrame() {
    ++frame_;
    rasterised_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 survives frame 130 and goes in frame 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture != nullptr) SDL_DestroyTexture(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextTexture TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize <= 0) return {};
    const std::string key = KeyOf(text, style);
    auto it = entries_.find(key);
    // A failed render is stored as well, so a text that cannot be drawn is not tried again on each
    // call.
    if (it == entries_.end()) it = entries_.emplace(key, Entry{Rasterise(text, style), frame_}).first;
    it->second.lastUsed = frame_;
    return it->second.tex;
}

int TextCache::CoveringSet(const std::string& text, int preferred) {
    const std::u32string cps = DecodeUtf8(text);
    auto covers = [&](int set) {
        TTF_Font* f = fonts_.Get(set, 16);
        if (f == nullptr) return false;
        // Line feeds and other control characters need no glyph, and U+FFFD may stand for
        // malformed bytes; neither should rule a font set out.
        for (char32_t cp : cps)
            if (cp >= 0x20 && cp != 0xFFFD && !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)))
                return false;
        return true;
    };
    if (covers(preferred)) return preferred;
    for (int set = 0; set < FontLibrary::kSets; ++set)
        if (set != preferred && covers(set)) return set;
    return preferred;
}

TextTexture TextCache::Rasterise(const std::string& text, const TextStyle& style) {
    ++rasterised_;
    // A text the chosen font cannot show (Japanese in the Latin set, say) takes a set that can.
    const int set = CoveringSet(text, style.fontSet);
    TTF_Font* font = fonts_.Get(set, style.pixelSize);
    if (font == nullptr) return {};
    SDL_Surface* fill = RenderLines(font, text, ToSdl(style.color), style.wrapWidth, style.hAlign);
    if (fill == nullptr) return {};
    // result names the one surface still to be freed: the fill, or the outline once the fill has
    // been copied onto it. If the outline cannot be rendered, the plain fill is used.
    SDL_Surface* result = fill;
    if (style.outlinePx > 0) {
        TTF_Font* outlined = fonts_.Get(set, style.pixelSize, style.outlinePx);
        SDL_Surface* outline = outlined == nullptr
                                   ? nullptr
                                   : RenderLines(outlined, text, ToSdl(style.outlineColor),
                                                 // An unwrapped text stays unwrapped: a width of
                                                 // just the outline would break it at every glyph.
                                                 style.wrapWidth > 0 ? style.wrapWidth + 2 * style.outlinePx : 0,
                                                 style.hAlign);
        if (outline != nullptr) {
            // The outline glyphs are the fill glyphs grown by outlinePx on each side.
            SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
            SDL_Rect at{style.outlinePx, style.outlinePx, fill->w, fill->h};
            SDL_BlitSurface(fill, nullptr, outline, &at);
            SDL_FreeSurface(fill);
            result = outline;
        }
    }
    TextTexture out;
    // SDL copies the pixels, so the surface can go once its size has been read.
    out.texture = SDL_CreateTextureFromSurface(renderer_, result);
    out.w = result->w;
    out.h = result->h;
    SDL_FreeSurface(result);
    if (out.texture != nullptr) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace nebula
