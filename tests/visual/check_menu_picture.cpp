// Checks two pictures of the same view, one with a menu panel up and one after it went down:
// - the rows the panel covers (those where most pixels differ) form one band in the lower part of
//   the frame, at least a sixth of its height;
// - outside that band the two pictures nearly agree (the view did not move);
// - above the band the hotel is drawn: many distinct colours, none covering most of it.
//
//   check_menu_picture WITHOUT_MENU.png WITH_MENU.png
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr double kPanelRow = 0.5;          // a row of the panel differs in at least this share of pixels
constexpr double kMinPanelHeight = 1.0 / 6;
constexpr double kMaxChangeOutside = 0.05;  // share of differing pixels allowed outside the panel
constexpr size_t kMinHotelColours = 150;
constexpr double kMaxShareOfOne = 0.85;  // above the panel no one colour covers more than this
constexpr int kSameColour = 24;  // summed channel difference below which two pixels agree

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;  // top row first
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

int Fail(const std::string& why) {
    std::fprintf(stderr, "check_menu_picture: %s\n", why.c_str());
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

bool Differ(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) >= kSameColour;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: check_menu_picture WITHOUT_MENU.png WITH_MENU.png");
    Picture sin, con;
    std::string why;
    if (!Load(argv[1], sin, why) || !Load(argv[2], con, why)) return Fail(why);
    if (sin.w != con.w || sin.h != con.h) return Fail("the two pictures differ in size");

    std::vector<double> changed(static_cast<size_t>(con.h));
    for (int y = 0; y < con.h; ++y) {
        int n = 0;
        for (int x = 0; x < con.w; ++x) n += Differ(sin.At(x, y), con.At(x, y)) ? 1 : 0;
        changed[static_cast<size_t>(y)] = static_cast<double>(n) / con.w;
    }
    // The panel: the rows from the first to the last row that differs in most pixels.
    int top = -1, bottom = -1;
    for (int y = 0; y < con.h; ++y)
        if (changed[static_cast<size_t>(y)] >= kPanelRow) {
            if (top < 0) top = y;
            bottom = y;
        }
    if (top < 0) return Fail("no panel: no row differs in most of its pixels");
    const int band = bottom - top + 1;
    std::printf("check_menu_picture: panel rows %d to %d of %d (top row first)\n", top, bottom, con.h);
    if (band < kMinPanelHeight * con.h) return Fail("the panel covers only " + std::to_string(band) + " rows");
    if (top + bottom < con.h) return Fail("the panel is not in the lower part of the frame");

    double outside = 0;
    for (int y = 0; y < con.h; ++y)
        if (y < top || y > bottom) outside += changed[static_cast<size_t>(y)];
    outside /= std::max(1, con.h - band);
    std::printf("check_menu_picture: %.1f%% of the pixels outside the panel differ\n", outside * 100);
    if (outside > kMaxChangeOutside) return Fail("the view outside the panel changed: the camera moved");

    // The hotel above the panel.
    std::unordered_map<uint32_t, size_t> colours;
    for (int y = 0; y < top; ++y)
        for (int x = 0; x < con.w; ++x) {
            const uint8_t* p = con.At(x, y);
            ++colours[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
        }
    size_t most = 0;
    for (const auto& [colour, n] : colours) most = std::max(most, n);
    const double share = static_cast<double>(most) / std::max(1.0, static_cast<double>(top) * con.w);
    std::printf("check_menu_picture: %zu distinct colours above the panel; the commonest covers %.1f%%\n",
                colours.size(), share * 100);
    if (colours.size() < kMinHotelColours || share > kMaxShareOfOne)
        return Fail("above the panel the frame is blank or nearly");
    return 0;
}
