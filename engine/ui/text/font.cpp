/*
 * Loads typefaces through FreeType, finds which of them has a character and renders its glyph to a
 * coverage image. GlyphOf measures in font units and caches the result by character, while
 * Rasterise sets a pixel size and draws afresh at each call. Both load into the glyph slot of the
 * same FT_Face, so what one has loaded lasts only until the next load.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

#include "engine/assets/element_reader.h"

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

int NextId() {
  static int last = 0;
  return ++last;
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
  for (int y = 0; y < image.height; ++y) {
    // FreeType's rows may be padded, so the pitch and not the width leads to the next one; the
    // copy is packed without gaps.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.width);
  }
  return image;
}

// Paints `top` into an image that encloses it.
void Overlay(GlyphImage& image, const GlyphImage& top) {
  // Where the corner of `top` lies within the image. Rows count downwards but the `top` fields
  // count upwards, hence the swapped order: with 12 for the image and 10 for the glyph, row 0
  // lands on row 2.
  const int dx = top.left - image.left, dy = image.top - top.top;
  for (int y = std::max(0, -dy); y < std::min(top.height, image.height - dy); ++y) {
    for (int x = std::max(0, -dx); x < std::min(top.width, image.width - dx); ++x) {
      std::uint8_t& pixel = image.coverage[(y + dy) * image.width + x + dx];
      pixel = std::min(255, pixel + top.coverage[y * top.width + x]);
    }
  }
}

}  // namespace

REGISTER_ASSET(Font);

struct Font::Faces {
  struct Face {
    FT_Face face = nullptr;
    float scale = 1;
    float embolden = 0;  // in ems
    float raise = 0;     // in ems
  };

  Faces() { FT_Init_FreeType(&library); }
  // This frees the faces in `list` as well, since FreeType ties them to their library.
  ~Faces() { FT_Done_FreeType(library); }

  void Add(const Element& element) {
    if (element.name != "Face") element.Fail("a font holds only Face elements");
    ElementReader reader(element);
    const auto file = reader.Need<std::string>("file");
    Face face{nullptr, reader.Get("scale", 1.0f), reader.Get("embolden", 0.0f), reader.Get("raise", 0.0f)};
    reader.RejectUnread();
    const std::string path = file.starts_with('/') ? file : Assets::Get().Locate(file).value_or("");
    if (FT_New_Face(library, path.c_str(), 0, &face.face) != 0 || !FT_IS_SCALABLE(face.face)) {
      element.Fail("cannot read the typeface '" + file + "'");
    }
    list.push_back(face);
  }

  // In font units. Null when the glyph cannot be read.
  const FT_Glyph_Metrics* LoadUnscaled(const Glyph& glyph) const {
    const FT_Face face = list[glyph.face].face;
    return FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0 ? &face->glyph->metrics : nullptr;
  }
  float ToEms(const Glyph& glyph, FT_Pos units) const {
    return units * list[glyph.face].scale / list[glyph.face].face->units_per_EM;
  }

  // Renders the loaded glyph, or with a `stroke` the band of that radius along its edges.
  GlyphImage Render(FT_GlyphSlot slot, float stroke) const {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    FT_Stroker stroker = nullptr;
    if (stroke > 0 && FT_Stroker_New(library, &stroker) == 0) {
      FT_Stroker_Set(stroker, ToFixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // With true the source glyph is destroyed and replaced by the stroked one.
      // FT_Glyph_To_Bitmap below does likewise, so one FT_Done_Glyph frees whatever `glyph` holds
      // at the end.
      FT_Glyph_Stroke(&glyph, stroker, true);
      FT_Stroker_Done(stroker);
    }
    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
      image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return image;
  }

  FT_Library library = nullptr;
  std::vector<Face> list;
};

Font::Font() : faces_(std::make_unique<Faces>()), id_(NextId()) {}
Font::~Font() = default;

Asset<Font> Font::FromElement(const Element& element) {
  auto font = std::make_shared<Font>();
  for (const Element& face : element.children) font->faces_->Add(face);
  // Must come before GlyphOf, which reads face 0 even for a character that no face has.
  if (element.children.empty()) element.Fail("a font needs a Face");
  const Glyph capital = font->GlyphOf('H');
  if (const auto* metrics = font->faces_->LoadUnscaled(capital)) {
    font->cap_height_ = font->faces_->ToEms(capital, metrics->horiBearingY);
  }
  return font;
}

Asset<Font> Font::Default() { return Assets::Load<Font>("Fonts/Default"); }

const Glyph& Font::GlyphOf(char32_t character) const {
  // The entry is made before the search, so a character that no face has is also looked up just
  // once and keeps face 0, index 0. References into a std::map stay valid as more entries are
  // added.
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  for (int i = 0; glyph.index == 0 && i < static_cast<int>(faces_->list.size()); ++i) {
    if (const FT_UInt index = FT_Get_Char_Index(faces_->list[i].face, character)) glyph = {i, index};
  }
  if (const auto* metrics = faces_->LoadUnscaled(glyph)) {
    // Emboldening widens the outline, so the pen must move on by as much more, or heavy letters
    // would crowd.
    glyph.advance = faces_->ToEms(glyph, metrics->horiAdvance) + faces_->list[glyph.face].embolden;
  }
  return glyph;
}

float Font::Scale(const Glyph& glyph) const { return faces_->list[glyph.face].scale; }

GlyphImage Font::Rasterise(const Glyph& glyph, float size, float outline) const {
  const Faces::Face& face = faces_->list[glyph.face];
  if (FT_Set_Char_Size(face.face, 0, ToFixed(size * face.scale), 72, 72) != 0 ||
      FT_Load_Glyph(face.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = face.face->glyph;
  FT_Outline_Embolden(&slot->outline, ToFixed(face.embolden * size));
  FT_Outline_Translate(&slot->outline, 0, ToFixed(face.raise * size));

  GlyphImage image = faces_->Render(slot, outline);
  // The stroke alone is a band that leaves the inside of thick stems empty, so the plain glyph
  // fills it. Render works on a copy of the slot, which is why the slot can be used twice.
  if (outline > 0) Overlay(image, faces_->Render(slot, 0));
  return image;
}

}  // namespace engine
