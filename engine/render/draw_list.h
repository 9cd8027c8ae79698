#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace engine {

// The colour is multiplied by its alpha. An alpha of 0 then adds light, so both blendings share a call.
struct PaintedVertex {
  Vec3 position;
  Vec2 uv;
  Rgba color;
};

// A run of indices, of `mesh` or else of the list's painted triangles.
struct DrawCall {
  std::uint32_t first = 0, count = 0;
  std::optional<ClipRect> clip;
  Look look = Look::Plain;
  Vec4 parameters;  // the look's, as its shader wants them

  std::shared_ptr<const Texture> texture;
  bool testsDepth = true;

  Asset<Mesh> mesh;
  std::uint32_t firstBone = 0;
  Color tint, lookColor;
  float rim = 0, depth = 0;
  bool isSeeThrough = false, takesShadows = false;
};

// What is drawn from one view: the solid calls, then the sky, then the ordered calls.
struct DrawPass {
  View view;
  Lighting lighting;  // its sun in the world
  std::optional<Clear> clear;
  Color background;
  std::vector<DrawCall> solid, ordered;
};

struct ShadowCaster {
  Asset<Mesh> mesh;
  Mat4 matrix;
  bool operator==(const ShadowCaster&) const = default;
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

// One frame, ready for the GPU.
struct DrawList {
  DrawStats Stats() const;

  int width = 0, height = 0;  // real pixels
  // Rather than be late, a frame may show a new large sprite blurred, and a new scene without its shadows.
  bool allowsDrafts = false;
  std::vector<DrawPass> passes;
  std::vector<PaintedVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Mat4> bones;
  std::vector<ShadowCaster> casters;
};

}  // namespace engine
