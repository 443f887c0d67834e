// Checks that a screenshot is a real picture: the expected size, and not blank (many distinct
// colours, and no single colour covering nearly all of it).
//
//   check_screenshot FILE WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr size_t kMinColours = 200;      // a flat or nearly flat frame has a handful
constexpr double kMaxShareOfOne = 0.85;  // no one colour may cover more of the frame than this

int Fail(const std::string& why) {
    std::fprintf(stderr, "check_screenshot: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: check_screenshot FILE WIDTH HEIGHT");
    const int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (loaded == nullptr) return Fail(std::string("cannot read ") + argv[1] + ": " + IMG_GetError());
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (img == nullptr) return Fail(std::string("cannot convert the picture: ") + SDL_GetError());
    if (img->w != wantW || img->h != wantH)
        return Fail("the picture is " + std::to_string(img->w) + "x" + std::to_string(img->h) + ", not " +
                    std::to_string(wantW) + "x" + std::to_string(wantH));

    std::unordered_map<uint32_t, size_t> counts;
    for (int y = 0; y < img->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(img->pixels) + static_cast<ptrdiff_t>(y) * img->pitch;
        for (int x = 0; x < img->w; ++x) {
            const uint8_t* p = row + 3 * x;
            ++counts[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
        }
    }
    size_t most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    const double share = static_cast<double>(most) / (static_cast<double>(img->w) * img->h);
    SDL_FreeSurface(img);

    std::printf("check_screenshot: %zu distinct colours; the commonest covers %.1f%%\n", counts.size(),
                share * 100);
    if (counts.size() < kMinColours)
        return Fail("only " + std::to_string(counts.size()) +
                    " distinct colours: the frame is blank or nearly");
    if (share > kMaxShareOfOne)
        return Fail("one colour covers " + std::to_string(share * 100) + "% of the frame");
    return 0;
}
