#pragma once

#include <future>
#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace engine {

// An SVG picture. It is rasterised when drawn, at the resolution needed (see Painter::Resolve).
class Sprite {
 public:
  static constexpr std::string_view kExtension = ".svg";
  static Asset<Sprite> FromFile(const AssetFile& file);

  // `scale` is in real pixels for each SVG pixel. It may run on any thread.
  Bitmap Rasterise(float scale) const;
  // The width and height of Rasterise's picture.
  std::pair<int, int> RasterSize(float scale) const;

  std::string path;
  // The native size: the root's width and height.
  Vec2 size;
  // The edges that a sliced image does not stretch, in SVG pixels: left, bottom, right, top (data-border).
  Vec4 border;

 private:
  friend class Painter;
  struct Raster {
    float screenScale, magnification;
    bool isAlone;
    TextureRegion region;
    std::future<Bitmap> sharp;  // valid while `region` is only a draft
  };

  std::string view_box_;
  std::string body_;                   // the file after the root's opening tag
  mutable std::list<Raster> rasters_;  // last, as its threads read the rest until it is gone
};

}  // namespace engine
