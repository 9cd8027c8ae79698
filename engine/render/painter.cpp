/*
 * Appends vertices, indices, bones and draw calls to a DrawList, always into its last pass, so
 * SetView has to come before any drawing. Loose triangles go through DrawTriangles, which joins
 * them to the pass's last call when CallFor finds the same state there; meshes keep their own
 * buffers and give one call for each unbroken run of visible blocks. Resolve finds or orders a
 * sprite's picture at a fitting size, and may hand out its region before the pixels exist.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/thread_start.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Steps of the screen scale, so that dragging the window's edge does not rasterise all anew each frame.
constexpr float kScaleSteps = 12;
// A sprite may be stretched this much before it is rasterised at twice the size.
constexpr float kTolerableStretch = 1.2f;
// In virtual pixels. What is blown up beyond the screen's width is a glow or a veil, and needs no more
// detail.
constexpr float kLargestEnlargement = kScreenWidth;
// A larger picture would hold up the frame, so another thread makes it while a small draft is shown.
constexpr float kMostPixelsAtOnce = 200 * 200, kDraftPixels = 128 * 128;

// The look's parameters in the order that shaders.cpp reads them.
Vec4 PaintParameters(const Material& material) {
  if (material.look == Look::Spotlight)
    return {Vec2(material.GetVector("_Center")), material.GetFloat("_Slider"), 0};
  if (material.look == Look::Cracks) return Vec4(material.GetFloat("_lin"));
  return Vec4(0);
}

void ApplyToMesh(const Material& material, const Mesh& mesh, DrawCall& call) {
  if (material.look == Look::Ice) {
    call.parameters = Vec4(material.GetFloat("_xiosan"));
  } else if (material.look == Look::Liquid) {
    const Bounds& bounds = mesh.bones[0].bounds;
    // The liquid's level, then the height of the bounds: from -1 to 3, a rate of 0.25 gives 0 and
    // 4.
    call.parameters = {Lerp(bounds.min.y, bounds.max.y, material.GetFloat("_rate")), bounds.Size().y, 0, 0};
  } else {
    call.tint = call.tint * material.color;
  }
  // A plain material only tints, so it leaves a look that an earlier material has set; among the
  // others, the last one wins.
  if (material.look == Look::Plain) return;
  call.look = material.look;
  call.lookColor = material.color;
}

// Whether `call` draws the very next block of the mesh that `last` draws.
bool Continues(const DrawCall& call, const DrawCall& last) {
  // A further copy of the mesh has another firstBone, so only blocks of one DrawMesh call can
  // merge.
  return last.mesh == call.mesh && last.firstBone == call.firstBone &&
         last.isSeeThrough == call.isSeeThrough && last.first + last.count == call.first;
}

}  // namespace

DrawStats DrawList::Stats() const {
  DrawStats stats;
  for (const DrawPass& pass : passes) {
    if (pass.clear == Clear::Sky) ++stats.drawCalls;
    for (const auto* calls : {&pass.solid, &pass.ordered}) {
      stats.drawCalls += static_cast<int>(calls->size());
      for (const DrawCall& call : *calls) stats.triangles += static_cast<int>(call.count / 3);
    }
  }
  return stats;
}

// The scale is rounded up to the next twelfth: 1.02 becomes 13/12. It is read here once, so
// list.height must be set before.
Painter::Painter(DrawList& list)
    : list_(list),
      screen_scale_(std::ceil(kScaleSteps * static_cast<float>(list.height) / kScreenHeight) / kScaleSteps) {}

const View& Painter::view() const { return list_.passes.back().view; }
const TextureRegion& Painter::White() const { return Renderer::Get().white_; }
const TextureRegion& Painter::SoftDisc() const { return Renderer::Get().soft_disc_; }

void Painter::SetView(const View& view) {
  DrawPass pass{.view = view, .clear = Clear::Depth};
  const Vec3 toSun = pass.lighting.toSun;
  // The default direction is relative to the view; this turns it into world space.
  pass.lighting.toSun = view.right * toSun.x + view.up * toSun.y + view.forward * toSun.z;
  list_.passes.push_back(std::move(pass));
  clip_.reset();
}

const TextureRegion& Painter::Resolve(const Sprite& sprite, float magnification, const Material* material) {
  // Magnification 1 needs 0.83 and gets step 1; 2.5 needs 2.08 and gets step 4. Zero or less gives
  // the smallest step, 0.125. The loop below then halves a step above 1 while it blows the
  // sprite's longer side up beyond kLargestEnlargement.
  const float needed = std::clamp(magnification > 0 ? magnification / kTolerableStretch : 0, 0.125f, 8.0f);
  float step = std::exp2(std::ceil(std::log2(needed)));
  while (step > 1 && step * std::max(sprite.size.x, sprite.size.y) > kLargestEnlargement) step /= 2;
  // With an offset, the shifted coordinates would run into a neighbour's picture in the atlas.
  const bool isAlone = material && (material->look == Look::Cracks || material->textureOffset != Vec2(0));
  const auto store = [&](Bitmap bitmap) {
    return isAlone ? MakeTexture(std::move(bitmap), material->look != Look::Cracks) : AddToAtlas(bitmap);
  };

  auto& rasters = sprite.rasters_;
  auto raster = std::ranges::find_if(rasters, [&](const Sprite::Raster& made) {
    return made.screenScale == screen_scale_ && made.magnification == step && made.isAlone == isAlone;
  });
  if (raster == rasters.end()) {
    rasters.remove_if([&](const Sprite::Raster& made) { return made.screenScale != screen_scale_; });
    const float scale = step * screen_scale_, pixels = sprite.size.x * sprite.size.y * scale * scale;
    Sprite::Raster made{screen_scale_, step, isAlone};
    // Rasterised on another thread, with the frame's other new pictures, by the end of the recording.
    const auto await = [&](float rasterScale, PictureRoom room) {
      // The region is known as soon as the room is, so drawing can use it while the pixels are
      // still to come.
      made.region = room.region;
      Renderer::Get().Await(sprite, rasterScale, std::move(room));
    };
    // A draft stands in while a thread of its own makes the sharp picture; when no thread can be started, the
    // sharp one is made at once with the frame's other new pictures.
    if (list_.allowsDrafts && pixels > kMostPixelsAtOnce)
      made.sharp = StartThread([&sprite, scale] { return sprite.Rasterise(scale); });
    if (made.sharp.valid()) {
      // Shrinks both sides so that the area comes to kDraftPixels: 512 by 512 pixels are made at a
      // quarter of the scale, 128 by 128.
      const float draftScale = scale * std::sqrt(kDraftPixels / pixels);
      const auto [width, height] = sprite.RasterSize(draftScale);
      await(draftScale, PictureRoom::Alone(width, height, isAlone && material->look != Look::Cracks));
    } else {
      const auto [width, height] = sprite.RasterSize(scale);
      await(scale, isAlone ? PictureRoom::Alone(width, height, material->look != Look::Cracks)
                           : Renderer::Get().atlas.Reserve(width, height));
    }
    return rasters.emplace_back(std::move(made)).region;
  }
  auto& sharp = raster->sharp;
  // get() empties the future, so the sharp picture is stored once and replaces the draft's region
  // in place. Until it is ready the draft is returned; where drafts are not allowed, this waits
  // for it.
  if (sharp.valid() &&
      (!list_.allowsDrafts || sharp.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
    raster->region = store(sharp.get());
  }
  return raster->region;
}

void Painter::DrawQuad(const Brush& brush, const std::array<Vertex, 4>& corners) {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(brush, corners, kIndices);
}

void Painter::DrawQuad(const TextureRegion& region, Blending blending, const Vec3& centre, const Vec3& right,
                       const Vec3& up, const Color& color) {
  DrawQuad({region.texture, blending}, {Vertex{centre - right - up, region.Uv({0, 0}), color},
                                        Vertex{centre - right + up, region.Uv({0, 1}), color},
                                        Vertex{centre + right + up, region.Uv({1, 1}), color},
                                        Vertex{centre + right - up, region.Uv({1, 0}), color}});
}

void Painter::DrawTriangles(const Brush& brush, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
  if (vertices.empty()) return;
  const Material* material = brush.material;
  const Color tint = material ? material->color : Color{};
  // Colours are stored multiplied by alpha, so an alpha of 0 adds without covering: red at half
  // alpha becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when it adds. That lets both blendings share
  // a call.
  const bool adds = brush.blending == Blending::Additive || (material && material->look == Look::Additive);
  // Textures are stored from the top down.
  const Vec2 offset =
      material && brush.texture && brush.texture->isTiled ? material->textureOffset * Vec2(1, -1) : Vec2(0);
  // Plain colour samples the middle of the white picture, which sits in the atlas, so it can share
  // a call with sprites there.
  const Vec2 whiteUv = White().Uv(Vec2(0.5f));

  const auto first = static_cast<std::uint32_t>(list_.vertices.size());
  for (const Vertex& vertex : vertices) {
    const Color c = vertex.color * tint;
    const float alpha = Clamp01(c.a);
    list_.vertices.push_back({vertex.position, brush.texture ? vertex.uv + offset : whiteUv,
                              Rgba::From({c.r * alpha, c.g * alpha, c.b * alpha, adds ? 0 : alpha})});
  }
  const auto count = static_cast<std::uint32_t>(indices.empty() ? vertices.size() : indices.size());
  // Must come before the indices are pushed, as a new call starts at their present end.
  CallFor(brush).count += count;
  for (std::uint32_t i = 0; i < count; ++i)
    list_.indices.push_back(first + (indices.empty() ? i : indices[i]));
}

DrawCall& Painter::CallFor(const Brush& brush) {
  const auto& texture = brush.texture ? brush.texture : White().texture;
  const Look look =
      brush.material && brush.material->look != Look::Additive ? brush.material->look : Look::Plain;
  const Vec4 parameters = brush.material ? PaintParameters(*brush.material) : Vec4(0);
  const bool testsDepth = brush.testsDepth && !view().isScreen;
  std::vector<DrawCall>& calls = list_.passes.back().ordered;
  // Only the last call may grow, as joining an earlier one would change what is painted over what.
  if (!calls.empty()) {
    DrawCall& last = calls.back();
    if (last.texture == texture && last.look == look && last.parameters == parameters && last.clip == clip_ &&
        last.testsDepth == testsDepth) {
      return last;
    }
  }
  return calls.emplace_back(DrawCall{.first = static_cast<std::uint32_t>(list_.indices.size()),
                                     .clip = clip_,
                                     .look = look,
                                     .parameters = parameters,
                                     .texture = texture,
                                     .testsDepth = testsDepth});
}

void Painter::DrawMesh(const Asset<Mesh>& mesh, std::span<const Mat4> bones, const MeshStyle& style) {
  DrawPass& pass = list_.passes.back();
  DrawCall call{.clip = clip_,
                .mesh = mesh,
                .firstBone = static_cast<std::uint32_t>(list_.bones.size()),
                .tint = style.tint,
                .rim = style.rim,
                .takesShadows = style.shadowCaster && !mesh->IsSkinned() && pass.clear == Clear::Sky};
  for (const Asset<Material>& material : style.materials) {
    if (material) ApplyToMesh(*material, *mesh, call);
  }
  if (call.tint.a <= 0) return;
  list_.bones.insert(list_.bones.end(), bones.begin(), bones.end());
  // Comes before the view test, so a mesh out of sight still casts shadows that may fall into
  // view.
  if (call.takesShadows) list_.casters.push_back({style.shadowCaster, bones[0]});

  for (const Mesh::Block& block : mesh->blocks) {
    // Block bounds hold for a single matrix, so a skinned mesh gets empty ones and takes its depth
    // from the place of its last bone.
    const Bounds bounds = mesh->IsSkinned() ? Bounds{} : block.bounds.Transformed(bones[0]);
    if (!pass.view.Sees(bounds)) continue;
    call.first = block.first;
    call.count = block.count;
    call.depth = pass.view.DepthOf(bounds.IsEmpty() ? Vec3(bones.back()[3]) : bounds.Centre());
    call.isSeeThrough = block.isSeeThrough || call.tint.a < 1 || call.look == Look::Additive;
    // Screen views keep the order of drawing even for solid blocks, while Renderer::Record sorts
    // those in solid by depth.
    auto& calls = call.isSeeThrough || pass.view.isScreen ? pass.ordered : pass.solid;
    // A block that was skipped leaves a gap, which ends the run. A joined run keeps the depth of
    // its first block.
    if (!calls.empty() && Continues(call, calls.back())) {
      calls.back().count += call.count;
    } else {
      calls.push_back(call);
    }
  }
}

}  // namespace engine
