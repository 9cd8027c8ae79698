#pragma once

#include <optional>

#include "engine/render/painter.h"
#include "engine/ui/area.h"

namespace engine {

// Paints in one node's own space, with the tint and the dip that its canvas has worked out for it.
class Easel {
 public:
  Easel(Painter& painter, const Mat4& toWorld, const std::optional<Mat4>& dip, const Color& tint,
        const Material* material);

  Painter& painter() const { return painter_; }
  float Alpha() const { return tint_.a; }
  // Virtual pixels for each unit of the node's space.
  float Magnification() const { return magnification_; }
  // For a node that lies on the screen upright and unscaled: the shift, in its own space, that puts its
  // origin on a corner of a real pixel.
  std::optional<Vec2> PixelSnap() const { return pixel_snap_; }

  // Paints the share `part` of the picture on `place`.
  void Quad(const TextureRegion& picture, const Area& place, const Area& part, const Color& color) const;
  // Corners are shares both of the picture and of `place`.
  void Triangle(const TextureRegion& picture, const Area& place, const std::array<Vec2, 3>& corners,
                const Color& color) const;

 private:
  Brush BrushFor(const TextureRegion& picture) const;
  Vec3 ToWorld(Vec2 point) const { return to_world_ * Vec4(point, 0, 1); }

  Painter& painter_;
  Mat4 to_world_;
  Color tint_;
  const Material* material_;
  float magnification_ = 0;
  std::optional<Vec2> pixel_snap_;
};

}  // namespace engine
