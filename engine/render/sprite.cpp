#include "engine/render/sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/element_reader.h"

namespace engine {

REGISTER_ASSET(Sprite);

Asset<Sprite> Sprite::FromFile(const AssetFile& file) {
  const Element root = Element::Parse(file.bytes, file.name);
  if (root.name != "svg") root.Fail("the root must be <svg>");
  ElementReader reader(root);
  auto sprite = std::make_shared<Sprite>();
  sprite->path = file.path;
  sprite->size = {reader.Need<float>("width"), reader.Need<float>("height")};
  sprite->border = reader.Get("data-border", Vec4(0));
  sprite->view_box_ = reader.Get("viewBox", fmt::format("0 0 {} {}", sprite->size.x, sprite->size.y));
  sprite->body_ = file.bytes.substr(file.bytes.find('>', file.bytes.find("<svg")) + 1);
  // The root's other attributes (a fill, a stroke) are inherited by the shapes, so a group keeps them.
  std::string group = "<g";
  for (const Attribute& attribute : reader.Unread())
    group += fmt::format(R"( {}="{}")", attribute.name, attribute.value);
  sprite->body_.insert(0, group + ">");
  const Vec2 size = sprite->size;
  const Vec4 border = sprite->border;
  if (size.x < 1 || size.y < 1) root.Fail("the width and height must be at least 1");
  if (border.x + border.z > size.x || border.y + border.w > size.y)
    root.Fail("data-border is larger than the picture");
  return sprite;
}

std::pair<int, int> Sprite::RasterSize(float scale) const {
  constexpr float kLongestSide = 2048;
  const Vec2 wanted = glm::ceil(size * std::min(scale, kLongestSide / std::max(size.x, size.y)));
  return {ToInt(wanted.x), ToInt(wanted.y)};
}

Bitmap Sprite::Rasterise(float scale) const {
  const auto [width, height] = RasterSize(scale);
  // The rasteriser's own sizing keeps the picture's shape, which leaves a half-empty row of pixels along
  // one edge. A root of our own stretches the picture to whole pixels both ways.
  const std::string sized =
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{})", width, height,
                  view_box_, body_);
  SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);
  if (!surface) throw std::runtime_error(path + ".svg cannot be drawn: " + SDL_GetError());
  Bitmap bitmap(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace engine
