/*
 * Plays a draw list into a picture. Draw refreshes the GPU's resources and the shadow map, then
 * runs the passes in order; those up to the last one with meshes may go to a multisampled target
 * that is copied into the plain one. DrawPassTo clears and orders the calls, DrawMesh and
 * DrawPainted choose program and state, and Submit clips and draws. They set depth, blending and
 * culling anew, since the call before may have left them otherwise.
 */
#include "engine/render/gl/gpu.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// 6 by 32 cells of two triangles make 1152 vertices. `kCells` in the shader has to agree.
constexpr int kSkyVertices = 6 * 32 * 6;  // The grid of the sky's vertex shader.

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

unsigned FeatureOf(Look look) {
  switch (look) {
    case Look::Grey:
      return Shaders::kGrey;
    case Look::Spotlight:
      return Shaders::kSpotlight;
    case Look::Cracks:
      return Shaders::kCracks;
    case Look::Ice:
      return Shaders::kIce;
    case Look::Liquid:
      return Shaders::kLiquid;
    case Look::Additive:
      return Shaders::kAdditive;
    case Look::Plain:
      break;
  }
  return 0;
}

bool HasMeshes(const DrawPass& pass) {
  return !pass.solid.empty() || std::any_of(pass.ordered.begin(), pass.ordered.end(),
                                            [](const DrawCall& call) { return call.mesh; });
}

void SetLighting(Program& program, const DrawPass& pass, float rim) {
  const Lighting& light = pass.lighting;
  program.Set("worldToClip", pass.view.worldToClip);
  // With w at 1 the shader subtracts each vertex from the eye. With w at 0, xyz is the one
  // direction toward the viewer that a parallel view has.
  program.Set("eye", pass.view.IsPerspective() ? Vec4(pass.view.eye, 1) : Vec4(-pass.view.forward, 0));
  program.Set("toSun", Vec4(Normalized(light.toSun), light.shadows));
  program.Set("sun", light.sun);
  program.Set("skyLight", light.skyLight);
  program.Set("groundLight", light.groundLight);
  program.Set("rim", light.rim * Color{rim, rim, rim});
  // Fog is (depth - x) * y. From 20 to 70, y is 0.02, so a depth of 45 gives 0.5. The floor of
  // 0.01 keeps equal ends from dividing by zero.
  program.Set("fogRange", Vec4(light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 0.01f), 0, 0));
  program.Set("fogColor", light.horizon.WithAlpha(light.fogLimit));
}

}  // namespace

Gpu::Gpu() {
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples_);
  glFrontFace(GL_CW);  // Space is left-handed.
  // The sky lies on the far plane, at the very depth that clearing leaves, so equal depths must
  // pass.
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

const RenderTarget& Gpu::Draw(const DrawList& list, const QualityLevel& quality) {
  list_ = &list;
  resources_.Sweep();
  resources_.UploadPainted(list);
  const std::vector<DrawPass>& passes = list.passes;
  const auto sunlit = std::find_if(passes.begin(), passes.end(),
                                   [](const DrawPass& pass) { return pass.clear == Clear::Sky; });
  has_shadows_ = quality.hasShadows && !list.casters.empty() && sunlit->lighting.shadows > 0;
  // The frame that brings in a new scene has enough to do, so its shadows follow in the next, and both
  // go without smooth edges.
  const bool isNewScene =
      has_shadows_ && list.allowsDrafts && !shadow_map_.IsOf(list.casters, sunlit->lighting);
  // The first such frame finds nothing due, so it waits and marks the shadows as due. The next
  // finds the mark, clears it and draws them.
  const bool awaitsShadows = isNewScene && !shadows_are_due_;
  shadows_are_due_ = awaitsShadows;
  has_shadows_ &= !awaitsShadows;
  if (has_shadows_) shadow_map_.Update(list.casters, sunlit->lighting, shaders_, resources_);

  // Only meshes have hard edges, so the passes after the last of them are spared the multisampling.
  const int samples = isNewScene ? 0 : std::min(quality.samples, most_samples_);
  // Searching backward, base() lands just past the last pass with meshes: after mesh, mesh, paint,
  // it is the third. Without meshes it is begin(), and nothing is smoothed.
  const auto firstPlain =
      samples > 0 ? std::find_if(passes.rbegin(), passes.rend(), HasMeshes).base() : passes.begin();
  const bool smooths = firstPlain != passes.begin();
  (smooths ? smoothed_ : picture_).Bind(list.width, list.height, smooths ? samples : 0);
  const bool startsBare = passes.empty() || passes.front().clear == Clear::Depth;
  if (startsBare) DrawPassTo({.clear = Clear::Color, .background = Color::Hex(0)});
  for (auto pass = passes.begin(); pass != firstPlain; ++pass) DrawPassTo(*pass);
  if (smooths) {
    // CopyTo writes to the target bound for drawing, hence this order. Only colour is copied,
    // which is enough, as a pass that uses depth clears it first.
    picture_.Bind(list.width, list.height);
    smoothed_.CopyTo(0, 0, list.width, list.height);
  }
  for (auto pass = firstPlain; pass != passes.end(); ++pass) DrawPassTo(*pass);
  return picture_;
}

void Gpu::DrawPassTo(const DrawPass& pass) {
  const auto usesDepth = [](const DrawCall& call) { return call.mesh || call.testsDepth; };
  const bool needsDepth = pass.clear == Clear::Sky || !pass.solid.empty() ||
                          std::any_of(pass.ordered.begin(), pass.ordered.end(), usesDepth);
  // The scissor and the depth mask limit glClear too, and an earlier draw may have left them
  // restrictive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(pass.background.r, pass.background.g, pass.background.b, 1);
  glClear((needsDepth ? GL_DEPTH_BUFFER_BIT : 0) | (pass.clear == Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
  // A software rasteriser fills in the scenery on its other threads while this one transforms the crowd.
  for (const DrawCall& call : pass.solid) {
    if (call.takesShadows) DrawMesh(pass, call);
  }
  if (pass.clear == Clear::Sky) glFlush();
  for (const DrawCall& call : pass.solid) {
    if (!call.takesShadows) DrawMesh(pass, call);
  }
  // After the solid meshes, the sky fills just the pixels they left open, and the ordered calls
  // can then blend over it.
  if (pass.clear == Clear::Sky) DrawSky(pass);
  for (const DrawCall& call : pass.ordered) call.mesh ? DrawMesh(pass, call) : DrawPainted(pass, call);
}

void Gpu::DrawSky(const DrawPass& pass) {
  const View& view = pass.view;
  const Lighting& light = pass.lighting;
  const Vec2 spread =
      view.IsPerspective() ? 1.0f / Vec2(view.projection[0][0], view.projection[1][1]) : Vec2(0);
  Program& program = shaders_.Use(Shaders::Kind::Sky);
  program.Set("clipToRay", Mat4(Vec4(view.right * spread.x, 0), Vec4(view.up * spread.y, 0),
                                Vec4(view.forward, 0), Vec4(0)));
  // The alpha is the sine of the height where the zenith's colour is reached: 0.5 for 30 degrees.
  // The shader divides by it, so the angle stays above 0.
  program.Set("zenith",
              light.zenith.WithAlpha(std::sin(glm::radians(std::clamp(light.skyHeight, 1.0f, 90.0f)))));
  program.Set("sky", light.sky);
  program.Set("horizon", light.horizon);
  program.Set("sunGlow", light.sunGlow);
  program.Set("toSun", Vec4(Normalized(light.toSun), 0));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  for (GLenum unwanted : {GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(unwanted);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, kSkyVertices);
}

void Gpu::DrawMesh(const DrawPass& pass, const DrawCall& call) {
  const Mesh& mesh = *call.mesh;
  const bool isShadowed = has_shadows_ && call.takesShadows;
  Program& program =
      shaders_.Use(Shaders::Kind::Mesh, FeatureOf(call.look) | (mesh.IsSkinned() ? Shaders::kSkinned : 0u) |
                                            (isShadowed ? Shaders::kShadowed : 0u));
  SetLighting(program, pass, call.rim);
  program.Set("tint", call.tint);
  program.Set("lookColor", call.lookColor);
  program.Set("parameters", call.parameters);
  if (isShadowed) {
    program.Set("worldToShadow", shadow_map_.worldToClip());
    shadow_map_.Bind();
  }
  Vec4 rows[Mesh::kMaxBones * 3];
  const Mat4* bones = &list_->bones[call.firstBone];
  // The shader multiplies a vector by these rows. A bone's fourth row is taken to be 0, 0, 0, 1
  // and left out, so 20 bones take 60 vectors.
  for (std::size_t i = 0; i < mesh.bones.size(); ++i) {
    const Mat4 transposed = glm::transpose(bones[i]);
    std::copy_n(&transposed[0], 3, &rows[i * 3]);
  }
  glUniform4fv(program.Uniform("bones"), static_cast<GLsizei>(mesh.bones.size() * 3), &rows[0].x);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(!call.isSeeThrough);
  Switch(GL_BLEND, call.isSeeThrough);
  glEnable(GL_CULL_FACE);
  // A mirroring matrix, such as a scale of -1 along one axis, has a negative determinant and
  // reverses the winding, so the other side is culled.
  glCullFace(glm::determinant(bones[0]) < 0 ? GL_FRONT : GL_BACK);
  resources_.Bind(call.mesh);
  Submit(call);
}

void Gpu::DrawPainted(const DrawPass& pass, const DrawCall& call) {
  Program& program = shaders_.Use(Shaders::Kind::Paint, FeatureOf(call.look));
  program.Set("worldToClip", pass.view.worldToClip);
  program.Set("worldToView", pass.view.worldToView);
  program.Set("parameters", call.parameters);
  Switch(GL_DEPTH_TEST, call.testsDepth);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  resources_.Bind(call.texture);
  resources_.BindPainted();
  Submit(call);
}

void Gpu::Submit(const DrawCall& call) const {
  Switch(GL_SCISSOR_TEST, call.clip.has_value());
  if (call.clip) {
    const Vec2 scale = Vec2(list_->width, list_->height) / Vec2(kScreenWidth, kScreenHeight);
    const Vec2 low = call.clip->min * scale, high = glm::max(call.clip->max * scale, low);
    const int left = RoundToInt(low.x), bottom = RoundToInt(low.y);
    // Edges are rounded rather than sizes, so that neighbours meet: at a scale of 1.3, clips of 10
    // to 13 and 13 to 16 share the edge 17.
    glScissor(left, bottom, RoundToInt(high.x) - left, RoundToInt(high.y) - bottom);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(call.first * sizeof(std::uint32_t)));
}

}  // namespace engine
