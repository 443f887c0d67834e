// make_icons DIR NAME SIZE...: writes the program's icon into DIR as an icon theme expects it,
// hicolor/SIZExSIZE/apps/NAME.png for each size and hicolor/scalable/apps/NAME.svg.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "app/desktop/GameIcon.h"

// Sizes are checked one at a time as the loop reaches them: with 16 2000, the 16x16 picture is
// already written when 2000 ends the program with status 2.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: make_icons DIR NAME SIZE...\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = fs::path(argv[1]) / "hicolor";
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        // Text that does not start with a number gives 0, which the range test below refuses; 48px
        // is read as 48.
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::cerr << "make_icons: \"" << argv[i] << "\" is not a size from 1 to 1024\n";
            return 2;
        }
        const fs::path dir = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        fs::create_directories(dir);
        std::vector<uint32_t> pixels = nebula::IconPixels(size);
        // The surface borrows the vector's memory, so `pixels` must outlive it, and freeing the
        // surface leaves the pixels to the vector. The pitch is in bytes: size 48 gives 192 per
        // row.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        const std::string file = (dir / (name + ".png")).string();
        if (s == nullptr || IMG_SavePNG(s, file.c_str()) != 0) {
            std::cerr << "make_icons: cannot write " << file << ": " << SDL_GetError() << "\n";
            return 1;
        }
        SDL_FreeSurface(s);
    }
    const fs::path dir = root / "scalable" / "apps";
    fs::create_directories(dir);
    std::ofstream svg(dir / (name + ".svg"), std::ios::binary | std::ios::trunc);
    svg << nebula::IconSvg();
    svg.close();
    // Tested after close, because buffered data may fail only when flushed; a failed open ends up
    // here too.
    if (!svg) {
        std::cerr << "make_icons: cannot write " << (dir / (name + ".svg")).string() << "\n";
        return 1;
    }
    return 0;
}
