#pragma once
// A PNG writer for 8-bit RGB pictures: unfiltered scanlines deflated by zlib.
#include <cstdint>
#include <string>
#include <vector>

namespace nebula::autoplay {

// The PNG file's bytes for `rgb` (width × height × 3 bytes, rows top to bottom).
std::vector<uint8_t> CodificarPng(int width, int height, const std::vector<uint8_t>& rgb);
bool EscribirPng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace nebula::autoplay
