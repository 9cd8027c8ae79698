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
  for (Rgba& pixel : bitmap.pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
  }
  patches_.push_back({left, top, std::move(bitmap)});
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return Add(Bitmap(1, 1));
  if (bitmap.height > kTallestOnPage || bitmap.pixels.size() > kMostPixelsOnPage ||
      bitmap.width + 2 > kPageSize)
    return MakeTexture(bitmap, false);
  Bitmap padded = WithRim(bitmap);
  Shelf* shelf = page_ ? FindShelf(padded.width, padded.height) : nullptr;
  if (!shelf) {
    page_ = std::make_shared<Texture>(kPageSize, kPageSize, false);
    shelves_.clear();
    shelf = FindShelf(padded.width, padded.height);
  }
  const int left = std::exchange(shelf->used, shelf->used + padded.width);
  page_->Write(left, shelf->top, std::move(padded));
  const Vec2 topLeft(left + 1, shelf->top + 1);
  constexpr float kPixel = 1.0f / kPageSize;
  return {page_, (topLeft + Vec2(0, bitmap.height)) * kPixel, (topLeft + Vec2(bitmap.width, 0)) * kPixel};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool isSnug = shelf.height >= height && shelf.height < height + height / 4 + kShelfStep;
    if (isSnug && shelf.used + width <= kPageSize) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  return top + rounded <= kPageSize ? &shelves_.emplace_back(Shelf{top, rounded, 0}) : nullptr;
}

TextureRegion AddToAtlas(const Bitmap& bitmap) { return Renderer::Get().atlas.Add(bitmap); }

TextureRegion MakeTexture(Bitmap bitmap, bool tiles) {
  auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height, tiles);
  texture->Write(0, 0, std::move(bitmap));
  return {std::move(texture), {0, 1}, {1, 0}};
}

}  // namespace engine
