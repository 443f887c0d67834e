/*
 * Builds a whole PNG in memory and then writes it out in one go. CodificarPng puts a filter byte
 * before each pixel row, deflates all rows as one stream and wraps the header, data and end mark
 * with Chunk, which adds length and checksum.
 */
#include "autoplay/Png.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace nebula::autoplay {
namespace {

// PNG stores numbers with the highest byte first on every machine: 640 becomes 00 00 02 80.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& data) {
    Be32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Be32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> CodificarPng(int width, int height, const std::vector<uint8_t>& rgb) {
    // The product is computed in size_t so that large sizes do not overflow int; a 2 × 2 picture
    // needs 12 bytes.
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
        throw std::invalid_argument("PNG: the pixels do not match the picture's size");
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                   rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("PNG: zlib could not compress the picture");
    // compress2 has replaced the worst-case size with the real one; without this cut, unused bytes
    // would end up in IDAT.
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    Be32(ihdr, static_cast<uint32_t>(width));
    Be32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

// Encoding comes first, so a picture of the wrong size throws before the file is touched. A failed
// open or write returns false.
bool EscribirPng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb) {
    const std::vector<uint8_t> bytes = CodificarPng(width, height, rgb);
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace nebula::autoplay
