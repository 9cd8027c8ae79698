#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// A picture to draw with. It lives in memory as a list of patches, which the GPU catches up on when
// the texture is next drawn.
class Texture {
 public:
  struct Patch {
    int left, top;
    Bitmap bitmap;  // multiplied by alpha, so that filtering leaves no dark fringe
  };

  Texture(int columns, int rows, bool tiles) : width(columns), height(rows), isTiled(tiles) {}

  void Write(int left, int top, Bitmap bitmap);
  const std::vector<Patch>& patches() const { return patches_; }

  const int width, height;
  const bool isTiled;

 private:
  std::vector<Patch> patches_;
};

// A picture within a texture.
struct TextureRegion {
  // `share` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
  Vec2 Uv(Vec2 share) const { return uvMin + (uvMax - uvMin) * share; }

  std::shared_ptr<const Texture> texture;
  Vec2 uvMin, uvMax;  // of the bottom left and the top right corner
};

// Room that is kept for a picture of a known size, so that its region can be drawn with before its
// pixels are there. They must be filled in before the texture goes to the GPU.
struct PictureRoom {
  // A texture of its own.
  static PictureRoom Alone(int width, int height, bool tiles);

  // Takes a bitmap of the size that the room was made for.
  void Fill(Bitmap bitmap) const;

  TextureRegion region;
  std::shared_ptr<Texture> texture;
  int left = 0, top = 0;
  bool hasRim = false;  // see Atlas
  int width = 0, height = 0;  // of the picture that it is kept for
};

// Packs pictures into shared pages, so that sprites and glyphs are drawn in the same call. A page
// goes when the last region on it does.
class Atlas {
 public:
  TextureRegion Add(const Bitmap& bitmap);
  PictureRoom Reserve(int width, int height);

 private:
  struct Shelf {
    int top, height, used;
  };
  Shelf* FindShelf(int width, int height);

  std::shared_ptr<Texture> page_;
  std::vector<Shelf> shelves_;
};

// Adds to the atlas of the running engine. Keep the region: each call takes new room.
TextureRegion AddToAtlas(const Bitmap& bitmap);

// A texture that holds just this picture.
TextureRegion MakeTexture(Bitmap bitmap, bool tiles);

}  // namespace engine
