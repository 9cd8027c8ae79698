/*
 * Copies one picture into another row by row, and writes pictures as PNG files through SDL_image.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void Bitmap::Paste(const Bitmap& other, int left, int top) {
  for (int y = 0; y < other.height; ++y) std::copy_n(&other.At(0, y), other.width, &At(left, top + y));
}

void Bitmap::SavePng(const std::string& path) const {
  // The surface borrows the pixels, so freeing it leaves them in place. A row takes width * 4
  // bytes, as Rgba has four one-byte channels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  // SDL accepts null here, so a failed creation still reaches the throw.
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace engine
