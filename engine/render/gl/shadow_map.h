#pragma once

#include <vector>

#include "engine/render/gl/resources.h"
#include "engine/render/gl/shaders.h"

namespace engine {

// The scenery as the sun sees it. Scenery stands still, so this is drawn once for a scene, not each frame.
class ShadowMap {
 public:
  bool IsOf(const std::vector<ShadowCaster>& casters, const Lighting& lighting) const;
  // Redraws it if the scenery or the sun has changed; the caller binds its own target afterwards.
  void Update(const std::vector<ShadowCaster>& casters, const Lighting& lighting, Shaders& shaders,
              Resources& resources);
  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }
  const Mat4& worldToClip() const { return world_to_clip_; }

 private:
  void Create();

  GLuint texture_ = 0, framebuffer_ = 0;
  GLint length_ = 0;
  std::vector<ShadowCaster> casters_;
  Mat4 world_to_clip_;
};

}  // namespace engine
