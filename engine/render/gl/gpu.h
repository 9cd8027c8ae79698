#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/resources.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/quality.h"

namespace engine {

// Plays draw lists back with OpenGL ES 3.0. A context must be current for all of its life.
class Gpu {
 public:
  Gpu();

  // Returns the target that holds the finished picture.
  const RenderTarget& Draw(const DrawList& list, const QualityLevel& quality);

 private:
  void DrawPassTo(const DrawPass& pass);
  void DrawSky(const DrawPass& pass);
  void DrawMesh(const DrawPass& pass, const DrawCall& call);
  void DrawPainted(const DrawPass& pass, const DrawCall& call);
  void Submit(const DrawCall& call) const;

  Shaders shaders_;
  Resources resources_;
  ShadowMap shadow_map_;
  RenderTarget smoothed_, picture_;
  GLint most_samples_ = 0;
  bool shadows_are_due_ = false;

  // Of the frame being drawn
  const DrawList* list_ = nullptr;
  bool has_shadows_ = false;
};

}  // namespace engine
