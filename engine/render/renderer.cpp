/*
 * Fills a DrawList with one frame. Record collects the running drawables of the node tree once;
 * RecordCamera then draws those that its camera sees through a Painter, by sorting order and from
 * far to near. Sprites that need new pictures are noted by Await meanwhile, and FillRooms makes
 * the pictures after the last camera, before Record returns.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <future>
#include <optional>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "engine/core/guard.h"
#include "engine/core/thread_start.h"
#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/quality.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
// New pictures are rasterised on this many threads at most, the main one included.
constexpr std::size_t kRasterThreads = 4;

// glibc gives each thread a heap of its own, which keeps what the rasteriser freed there. Handing it back
// to the system costs far less than the rasterising did.
void ReleaseFreedHeaps() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

Bitmap MakeSoftDisc() {
  constexpr int kSize = 64;
  constexpr float kSolidShare = 0.35f;
  Bitmap disc(kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps 0 to 63 onto -1 to 1, so the disc's rim touches the picture's edges, and the corners,
      // further out than 1, are fully clear.
      const float distance = glm::length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
      disc.At(x, y).a = Rgba::Byte(1 - glm::smoothstep(kSolidShare, 1.0f, distance));
    }
  }
  return disc;
}

void CollectDrawables(const Node& node, std::vector<Drawable*>& drawables) {
  if (!node.IsActiveInTree()) return;
  const std::size_t before = drawables.size();
  for (const auto& component : node.ComponentList()) {
    auto* drawable = dynamic_cast<Drawable*>(component.get());
    if (!drawable) continue;
    const bool drawsDescendants = drawable->DrawsDescendants();
    // Drops what this node's earlier components added. Such a drawable also shuts out the
    // components after it and all children, even when it is not running itself.
    if (drawsDescendants) drawables.resize(before);
    if (drawable->IsRunning()) drawables.push_back(drawable);
    if (drawsDescendants) return;
  }
  for (const auto& child : node.ChildList()) CollectDrawables(*child, drawables);
}

struct Seen {
  Drawable* drawable;
  float depth;
};

std::vector<Seen> SortedForView(const std::vector<Drawable*>& drawables, LayerMask layers, const View& view) {
  std::vector<Seen> seen;
  for (Drawable* drawable : drawables) {
    if (!layers.Has(drawable->node().layer)) continue;
    const Bounds bounds = drawable->WorldBounds();
    if (!view.Sees(bounds)) continue;
    const float depth = view.DepthOf(bounds.IsEmpty() ? drawable->node().Position() : bounds.Centre());
    // A NaN compares false with everything, which would break the ordering that the sort relies
    // on.
    if (!std::isnan(depth)) seen.push_back({drawable, depth});
  }
  // Within a sorting order the farther ones come first; full ties keep the order of the tree.
  std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
    const int first = a.drawable->sortingOrder, second = b.drawable->sortingOrder;
    return first != second ? first < second : a.depth > b.depth;
  });
  return seen;
}

}  // namespace

// Both pictures go into the atlas, so it has to be declared before them in the class.
Renderer::Renderer() : white_(atlas.Add(Bitmap(2, 2, kWhite))), soft_disc_(atlas.Add(MakeSoftDisc())) {}

void Renderer::SetQuality(int level) {
  quality_ = std::clamp(level, 0, static_cast<int>(kQualityLevels.size()) - 1);
}

std::vector<Camera*> Renderer::CamerasByDepth() {
  std::vector<Camera*> cameras;
  cameras_.ForEach([&](Camera& camera) { cameras.push_back(&camera); });
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void Renderer::Record(DrawList& list, int width, int height) {
  // Painter and RecordCamera read the size, so it is set before any camera is recorded.
  list.width = width;
  list.height = height;
  list.passes.clear();
  list.vertices.clear();
  list.indices.clear();
  list.bones.clear();
  list.casters.clear();

  std::vector<Drawable*> drawables;
  for (const NodeRef& root : World::Get().Roots()) CollectDrawables(*root, drawables);
  for (const Camera* camera : CamerasByDepth()) RecordCamera(*camera, drawables, list);
  FillRooms();

  // Such a pass draws nothing; one is left when the last drawable changed the view and
  // RecordCamera opened a pass after it. Passes that clear more than depth are kept even without
  // calls.
  std::erase_if(list.passes, [](const DrawPass& pass) {
    return pass.solid.empty() && pass.ordered.empty() && pass.clear.value_or(Clear::Depth) == Clear::Depth;
  });
  // Near to far, so that hidden pixels are never shaded.
  for (DrawPass& pass : list.passes) {
    std::stable_sort(pass.solid.begin(), pass.solid.end(),
                     [](const DrawCall& a, const DrawCall& b) { return a.depth < b.depth; });
  }
}

void Renderer::Await(const Sprite& sprite, float scale, PictureRoom room) {
  // Keeps only the sprite's address, so the sprite must stay in place until FillRooms has run.
  awaited_.push_back({&sprite, scale, std::move(room)});
}

void Renderer::FillRooms() {
  const std::vector<Awaited> awaited = std::exchange(awaited_, {});
  // Few threads, as each needs a heap of its own, and this one takes a share.
  const std::size_t threads = std::min(kRasterThreads, awaited.size());
  std::vector<std::optional<Bitmap>> bitmaps(awaited.size());
  const auto rasteriseShare = [&](std::size_t share) {
    // With 10 pictures and 4 threads, share 1 takes 1, 5 and 9. No two shares touch the same
    // element, so bitmaps needs no lock.
    for (std::size_t i = share; i < awaited.size(); i += threads) {
      // A picture that fails is left out, and the recording reports it below.
      try {
        bitmaps[i] = awaited[i].sprite->Rasterise(awaited[i].scale);
      } catch (const std::exception&) {
      }
    }
  };
  std::vector<std::future<void>> helpers;
  for (std::size_t share = 1; share < threads; ++share) {
    std::future<void> helper = StartThread([&rasteriseShare, share] { rasteriseShare(share); });
    if (!helper.valid()) break;  // what no thread took is rasterised below
    helpers.push_back(std::move(helper));
  }
  if (threads > 0) rasteriseShare(0);
  // The helpers work on this function's locals, so they must end before the results are read.
  for (auto& helper : helpers) helper.wait();
  if (!helpers.empty()) ReleaseFreedHeaps();
  for (std::size_t i = 0; i < awaited.size(); ++i) {
    const Awaited& next = awaited[i];
    // Makes up for shares that got no thread, and tries a failed picture a second time.
    if (!bitmaps[i]) Guard("drawing", [&] { bitmaps[i] = next.sprite->Rasterise(next.scale); });
    // The recording has drawn with the room already, so a picture that failed leaves it clear.
    next.room.Fill(bitmaps[i] ? std::move(*bitmaps[i]) : Bitmap(next.room.width, next.room.height));
  }
}

void Renderer::RecordCamera(const Camera& camera, const std::vector<Drawable*>& drawables, DrawList& list) {
  const View view = camera.GetView(static_cast<float>(list.width) / static_cast<float>(list.height));
  Painter painter(list);
  painter.SetView(view);
  DrawPass& pass = list.passes.back();
  pass.clear = camera.clear;
  pass.background = camera.background;
  if (camera.clear == Clear::Sky)
    atmospheres_.ForEach([&](const Atmosphere& air) { pass.lighting = air.lighting; });
  // A copy, since Draw may add passes, which can leave the reference `pass` dangling.
  const Lighting lighting = pass.lighting;

  for (const Seen& seen : SortedForView(drawables, camera.layers, view)) {
    const std::size_t passCount = list.passes.size();
    Guard("drawing", [&] { seen.drawable->Draw(painter); });
    painter.SetClip({});
    if (list.passes.size() == passCount) continue;
    // The drawable changed the view, so the next ones get a new pass with the camera's own.
    // SetView gives it default lighting, hence the line after.
    painter.SetView(view);
    list.passes.back().lighting = lighting;
  }
}

}  // namespace engine
