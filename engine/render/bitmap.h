#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  // Channels are clamped to 0..1.
  static Rgba From(const Color& color) {
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  }
  static std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }
  bool operator==(const Rgba&) const = default;
};

// A picture in memory: rows from the top down, colours not multiplied by alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Rgba fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // `other` must fit.
  void Paste(const Bitmap& other, int left, int top);
  // Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  int width = 0, height = 0;
  std::vector<Rgba> pixels;
};

}  // namespace engine
