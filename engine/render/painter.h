#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace engine {

class Material;
class Mesh;
class Sprite;
struct DrawCall;
struct DrawList;

struct Vertex {
  Vec3 position;  // in the world
  Vec2 uv;        // see TextureRegion::Uv
  Color color;
};

enum class Blending { Alpha, Additive };

// How triangles are painted. They are unlit and two-sided. Those that follow each other with the same
// texture, material and clip share a draw call, whatever their blending.
struct Brush {
  std::shared_ptr<const Texture> texture;  // none: plain colour
  Blending blending = Blending::Alpha;
  const Material* material = nullptr;  // read at once
  // Off: drawn over solid things that are nearer. Screen views never test.
  bool testsDepth = true;
};

// In virtual pixels from the bottom left of the screen.
struct ClipRect {
  Vec2 min, max;
  bool operator==(const ClipRect&) const = default;
};

// How a mesh is painted.
struct MeshStyle {
  Color tint;
  float rim = 0;
  // Scenery never moves, so it can take the sun's shadows, and this mesh casts them for it.
  Asset<Mesh> shadowCaster;
  std::span<const Asset<Material>> materials;
};

// Records what drawables want drawn. It touches no GPU: a Display plays the list back.
class Painter {
 public:
  explicit Painter(DrawList& list);

  const View& view() const;
  // For the rest of this drawable. It also clears the clip and the depth of what was drawn before.
  void SetView(const View& view);
  void SetClip(std::optional<ClipRect> clip) { clip_ = clip; }
  const std::optional<ClipRect>& clip() const { return clip_; }
  // Real pixels for each virtual one, in coarse steps: the resolution to rasterise at.
  float screenScale() const { return screen_scale_; }

  // The sprite, sharp when one SVG pixel covers `magnification` virtual pixels. Pass the brush's
  // material, as some need the picture in a texture of its own.
  const TextureRegion& Resolve(const Sprite& sprite, float magnification = 1,
                               const Material* material = nullptr);
  // Built-in pictures, in the atlas: plain white, and a white disc that fades toward its edge.
  const TextureRegion& White() const;
  const TextureRegion& SoftDisc() const;

  // Corners in order round the quad.
  void DrawQuad(const Brush& brush, const std::array<Vertex, 4>& corners);
  // The whole region on the quad centre +- right +- up.
  void DrawQuad(const TextureRegion& region, Blending blending, const Vec3& centre, const Vec3& right,
                const Vec3& up, const Color& color);
  // Without indices, each three vertices are a triangle.
  void DrawTriangles(const Brush& brush, std::span<const Vertex> vertices,
                     std::span<const std::uint32_t> indices = {});
  // `bones` holds a local-to-world matrix for each of the mesh's bones.
  void DrawMesh(const Asset<Mesh>& mesh, std::span<const Mat4> bones, const MeshStyle& style = {});

 private:
  DrawCall& CallFor(const Brush& brush);

  DrawList& list_;
  float screen_scale_;
  std::optional<ClipRect> clip_;
};

}  // namespace engine
