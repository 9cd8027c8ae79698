#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

struct SceneItemConfig;

// An item that a wave has placed. It always looks like the player's active secondary weapon.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  virtual ~SceneObject() = default;

  void Create(const Vec3& position, const Vec3& direction);
  // Stops the model's tweens and gives it back to its pool.
  void Destroy();
  // A shot has hit it.
  virtual void OnHit() {}

  std::function<void(SceneObject&)> onDestroy;

 protected:
  // Not called when the model is missing.
  virtual void OnCreate() {}

  NodeRef obj_;
  const SceneItemConfig* config_ = nullptr;
};

}  // namespace tolvane
