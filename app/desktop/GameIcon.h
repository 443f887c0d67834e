#pragma once
// The program's icon: one list of flat shapes (the hotel under a nebula, in the HUD's colours) drawn
// two ways, so that the window icon, the PNG sizes of the icon theme and the scalable SVG are the
// same picture.
#include <cstdint>
#include <string>
#include <vector>

namespace nebula {

// The icon at size × size pixels, ARGB with straight alpha, rows top to bottom. Drawn at four times
// the size and averaged down, so small sizes have smooth edges.
std::vector<uint32_t> IconPixels(int size);
// The icon as an SVG document on a 256-unit canvas.
std::string IconSvg();
// How many shapes the icon is made of (each is one element of the SVG).
size_t IconShapeCount();

}  // namespace nebula
