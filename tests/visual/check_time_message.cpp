// Checks pictures of the loading scene waiting for the network time, each in another language:
// - the orange retry button is there;
// - under it stand separate lines of text (what failed, at least one line of why, the seconds to
//   the next try) and, apart from them, the row of language names at the bottom;
// - no text runs off the sides or the bottom of the screen;
// - the message differs from one picture to the next (it follows the language).
//
//   check_time_message PICTURE PICTURE...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr int kBright = 360;        // summed channels of text; the background stays below 170
constexpr int kMargin = 10;         // pixels at the sides and the bottom where no text may be
constexpr int kMinMessageLines = 3;  // what failed, why, the next try
constexpr double kMinDiffering = 0.01;  // share of the message's pixels that change with the language

struct Picture {
    std::string file;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;  // top row first
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
    bool Bright(int x, int y) const {
        const uint8_t* p = At(x, y);
        return p[0] + p[1] + p[2] >= kBright && !Orange(x, y);
    }
    bool Orange(int x, int y) const {
        const uint8_t* p = At(x, y);
        return p[0] > 215 && p[1] > 110 && p[1] < 170 && p[2] < 90;
    }
};

struct Band {
    int top, bottom;  // rows, bottom included
};

int Fail(const std::string& why) {
    std::fprintf(stderr, "check_time_message: %s\n", why.c_str());
    return 1;
}

bool Load(const char* file, Picture& p, std::string& why) {
    SDL_Surface* loaded = IMG_Load(file);
    if (loaded == nullptr) {
        why = std::string("cannot read ") + file + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (img == nullptr) {
        why = std::string("cannot convert ") + file + ": " + SDL_GetError();
        return false;
    }
    p.file = file;
    p.w = img->w;
    p.h = img->h;
    p.rgb.resize(static_cast<size_t>(p.w) * p.h * 3);
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.rgb[static_cast<size_t>(y) * p.w * 3],
                    static_cast<const uint8_t*>(img->pixels) + static_cast<ptrdiff_t>(y) * img->pitch,
                    static_cast<size_t>(p.w) * 3);
    SDL_FreeSurface(img);
    return true;
}

// The lowest row of the button, or -1 without one.
int ButtonBottom(const Picture& p) {
    int bottom = -1, count = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.Orange(x, y)) {
                bottom = y;
                ++count;
            }
    return count > 10000 ? bottom : -1;  // the button is 360 × 110 pixels
}

// Runs of rows below `from` that hold text, separated by rows without any.
std::vector<Band> TextBands(const Picture& p, int from) {
    std::vector<Band> bands;
    bool open = false;
    for (int y = from; y < p.h; ++y) {
        bool any = false;
        for (int x = 0; x < p.w && !any; ++x) any = p.Bright(x, y);
        if (any && !open) bands.push_back({y, y});
        if (any) bands.back().bottom = y;
        open = any;
    }
    return bands;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: check_time_message PICTURE PICTURE...");
    std::vector<Picture> pictures(static_cast<size_t>(argc - 1));
    int messageTop = 0, messageBottom = 0;
    for (int i = 1; i < argc; ++i) {
        Picture& p = pictures[static_cast<size_t>(i - 1)];
        std::string why;
        if (!Load(argv[i], p, why)) return Fail(why);
        const int button = ButtonBottom(p);
        if (button < 0) return Fail(p.file + ": no retry button");
        const std::vector<Band> bands = TextBands(p, button + 1);
        // The last band is the row of language names; the message stands between it and the button.
        if (bands.size() < static_cast<size_t>(kMinMessageLines) + 1)
            return Fail(p.file + ": " + std::to_string(bands.size()) + " lines of text under the button, not " +
                        std::to_string(kMinMessageLines) + " of message and the languages");
        if (bands.back().bottom >= p.h - kMargin) return Fail(p.file + ": text reaches the bottom of the screen");
        for (int y = button + 1; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if ((x < kMargin || x >= p.w - kMargin) && p.Bright(x, y))
                    return Fail(p.file + ": text runs off the side of the screen at row " + std::to_string(y));
        messageTop = button + 1;
        messageBottom = bands[bands.size() - 2].bottom;
        std::printf("%s: %zu lines of message between rows %d and %d\n", p.file.c_str(), bands.size() - 1,
                    messageTop, messageBottom);
    }
    for (size_t i = 1; i < pictures.size(); ++i) {
        const Picture &a = pictures[i - 1], &b = pictures[i];
        if (a.w != b.w || a.h != b.h) return Fail("the pictures differ in size");
        int differ = 0, total = 0;
        for (int y = messageTop; y <= messageBottom; ++y)
            for (int x = 0; x < a.w; ++x, ++total) {
                const uint8_t *pa = a.At(x, y), *pb = b.At(x, y);
                if (std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 60) ++differ;
            }
        if (total == 0 || static_cast<double>(differ) / total < kMinDiffering)
            return Fail(a.file + " and " + b.file + " show the same message: it does not follow the language");
    }
    return 0;
}
