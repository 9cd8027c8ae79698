#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

// Lengths are in ems, so that text is laid out the same at every resolution.
struct Glyph {
  int face = 0;
  std::uint32_t index = 0;  // 0 is the face's box for a missing character
  float advance = 0;
};

// A glyph's coverage, one byte a pixel, top row first. `left` and `top` lead from the pen to its corner.
struct GlyphImage {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<std::uint8_t> coverage;
};

// A list of typefaces; each character comes from the first that has it.
class Font {
 public:
  static constexpr std::string_view kExtension = ".font";
  static Asset<Font> FromElement(const Element& element);
  // That of texts which name none.
  static Asset<Font> Default();

  Font();
  ~Font();

  const Glyph& GlyphOf(char32_t character) const;
  // The size at which the glyph's face is drawn, as a share of the font's.
  float Scale(const Glyph& glyph) const;
  // The height of the first face's capitals, by which lines are centred.
  float CapHeight() const { return cap_height_; }
  // At `size` pixels to the em, grown by `outline` pixels on every side.
  GlyphImage Rasterise(const Glyph& glyph, float size, float outline) const;
  // Never the same for two fonts, even one after the other.
  int Id() const { return id_; }

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  mutable std::map<char32_t, Glyph> glyphs_;
  float cap_height_ = 0;
  int id_;
};

}  // namespace engine
