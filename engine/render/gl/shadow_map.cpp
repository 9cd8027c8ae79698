#include "engine/render/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// The long side lies along z, as the lane does. Smaller where the driver allows no more.
constexpr GLint kWidth = 1536, kLength = 3072;
// How far toward the sun something may stand and still cast into the shadowed box.
constexpr float kCastingReach = 150;

Mat4 SunsView(const Lighting& lighting) {
  const Mat4 worldToSun = glm::transpose(Compose(Vec3(0), LookRotation(-lighting.toSun, kForward), Vec3(1)));
  const Bounds box = Bounds{lighting.shadowMin, lighting.shadowMax}.Transformed(worldToSun);
  return glm::ortho(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kCastingReach, box.max.z) *
         worldToSun;
}

}  // namespace

void ShadowMap::Create() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &length_);
  length_ = std::min(length_, kLength);
  glGenTextures(1, &texture_);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kWidth, length_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

bool ShadowMap::IsOf(const std::vector<ShadowCaster>& casters, const Lighting& lighting) const {
  return casters == casters_ && SunsView(lighting) == world_to_clip_;
}

void ShadowMap::Update(const std::vector<ShadowCaster>& casters, const Lighting& lighting, Shaders& shaders,
                       Resources& resources) {
  if (IsOf(casters, lighting)) return;
  casters_ = casters;
  world_to_clip_ = SunsView(lighting);
  if (!texture_) Create();

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The outermost texels stay empty, so that all beyond the map is in the sun.
  glViewport(0, 0, kWidth, length_);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, kWidth - 2, length_ - 2);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  Program& program = shaders.Use(Shaders::Kind::Depth);
  for (const auto& [mesh, matrix] : casters) {
    program.Set("worldToClip", world_to_clip_ * matrix);
    glCullFace(glm::determinant(matrix) < 0 ? GL_FRONT : GL_BACK);
    resources.Bind(mesh);
    // See-through blocks come last, and cast nothing.
    GLsizei solid = 0;
    for (const Mesh::Block& block : mesh->blocks)
      solid += block.isSeeThrough ? 0 : static_cast<GLsizei>(block.count);
    glDrawElements(GL_TRIANGLES, solid, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine
