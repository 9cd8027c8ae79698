#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/render/texture.h"
#include "engine/scene/running_list.h"

namespace engine {

class Atmosphere;
class Camera;
class Drawable;
class Painter;
class Sprite;
struct DrawList;

// Turns the scene into a draw list, camera by camera. It needs no GPU; see Display for that.
class Renderer : public Service<Renderer> {
 public:
  Renderer();

  // An index into kQualityLevels (quality.h), 0 to 4.
  int Quality() const { return quality_; }
  void SetQuality(int level);

  // Replaces the list by the scene as it stands, for a picture of that many real pixels.
  void Record(DrawList& list, int width, int height);
  // Fills the room with the sprite rasterised at `scale` by the end of the recording, when the pictures that
  // it awaits are rasterised together on a few threads.
  void Await(const Sprite& sprite, float scale, PictureRoom room);
  std::vector<Camera*> CamerasByDepth();

  Atlas atlas;

 private:
  friend class Atmosphere;
  friend class Camera;
  friend class Painter;

  void RecordCamera(const Camera& camera, const std::vector<Drawable*>& drawables, DrawList& list);
  void FillRooms();

  RunningList<Camera> cameras_;
  RunningList<Atmosphere> atmospheres_;
  TextureRegion white_, soft_disc_;
  struct Awaited {
    const Sprite* sprite;
    float scale;
    PictureRoom room;
  };
  std::vector<Awaited> awaited_;
  int quality_ = 3;
};

}  // namespace engine
