#pragma once
// PNG files of what a renderer holds.
#include <string>

#include <SDL.h>

namespace nebula {

// Reads the renderer's current target and writes it as a PNG. On failure `error` says why.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file, std::string& error);

}  // namespace nebula
