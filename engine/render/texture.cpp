/*
 * Keeps pictures in memory as patches and packs the smaller ones onto shared pages. Atlas::Add
 * reserves room and fills it at once, while Reserve alone gives a region whose pixels come later
 * through PictureRoom::Fill. A page is split into shelves, strips that fill from left to right.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kShelfStep = 16;
// Anything taller would waste most of a shelf, and a few larger pictures would fill the page.
constexpr int kTallestOnPage = 300;
constexpr std::size_t kMostPixelsOnPage = 256 * 256;

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
  // A 10 by 10 picture becomes 12 by 12: padded column 0 copies column 0, and padded column 11
  // copies column 9.
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) =
          bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    }
  }
  return padded;
}

}  // namespace

void Texture::Write(int left, int top, Bitmap bitmap) {
  // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, not 50.
  for (Rgba& pixel : bitmap.pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
  patches_.push_back({left, top, std::move(bitmap)});
}

PictureRoom PictureRoom::Alone(int width, int height, bool tiles) {
  auto texture = std::make_shared<Texture>(width, height, tiles);
  // Rows count from the top, so the bottom left corner is (0, 1).
  return {{texture, {0, 1}, {1, 0}}, texture, 0, 0, false, width, height};
}

void PictureRoom::Fill(Bitmap bitmap) const {
  // WithRim needs at least one pixel to repeat, and Reserve likewise makes a 1 by 1 room for an
  // empty picture.
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  texture->Write(left, top, hasRim ? WithRim(bitmap) : std::move(bitmap));
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  const PictureRoom room = Reserve(bitmap.width, bitmap.height);
  room.Fill(bitmap);
  return room.region;
}

PictureRoom Atlas::Reserve(int width, int height) {
  if (width * height == 0) return Reserve(1, 1);
  if (height > kTallestOnPage || static_cast<std::size_t>(width * height) > kMostPixelsOnPage ||
      width + 2 > kPageSize)
    return PictureRoom::Alone(width, height, false);
  const int paddedWidth = width + 2, paddedHeight = height + 2;
  Shelf* shelf = page_ ? FindShelf(paddedWidth, paddedHeight) : nullptr;
  if (!shelf) {
    page_ = std::make_shared<Texture>(kPageSize, kPageSize, false);
    shelves_.clear();
    // An empty page has room for whatever passed the check above: a height of 300 is padded to 302
    // and rounded up to 304.
    shelf = FindShelf(paddedWidth, paddedHeight);
  }
  const int left = std::exchange(shelf->used, shelf->used + paddedWidth);
  // The region starts inside the rim, while the room's own left and top include it.
  const Vec2 topLeft(left + 1, shelf->top + 1);
  constexpr float kPixel = 1.0f / kPageSize;
  return {{page_, (topLeft + Vec2(0, height)) * kPixel, (topLeft + Vec2(width, 0)) * kPixel},
          page_,
          left,
          shelf->top,
          true,
          width,
          height};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A padded height of 40 accepts shelves from 40 to 65 high.
    const bool isSnug = shelf.height >= height && shelf.height < height + height / 4 + kShelfStep;
    if (isSnug && shelf.used + width <= kPageSize) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  // The pointer holds only until shelves_ next changes, so Reserve uses it at once.
  return top + rounded <= kPageSize ? &shelves_.emplace_back(Shelf{top, rounded, 0}) : nullptr;
}

TextureRegion AddToAtlas(const Bitmap& bitmap) { return Renderer::Get().atlas.Add(bitmap); }

TextureRegion MakeTexture(Bitmap bitmap, bool tiles) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height, tiles);
  texture->Write(0, 0, std::move(bitmap));
  return {std::move(texture), {0, 1}, {1, 0}};
}

}  // namespace engine
