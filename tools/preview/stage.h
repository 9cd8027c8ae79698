#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tools/preview/options.h"

namespace preview {

enum class Kind { Model, Effect, Layout, UiEffect, Scene };

// One instant of a template: a point of a clip (0 to 1) or, without a clip, a time since it appeared.
struct Moment {
  std::string clip;
  float time = 0;
};

// An engine of its own that holds one template and a camera, and on a canvas if the template needs one.
class Stage {
 public:
  // Throws std::runtime_error when the template cannot be loaded.
  Stage(const std::string& path, const Options& options);

  Kind kind() const { return kind_; }
  bool IsOnCanvas() const { return kind_ == Kind::Layout || kind_ == Kind::UiEffect; }
  engine::Camera& camera() const { return *camera_; }
  const engine::Node& subject() const { return *subject_; }
  std::vector<std::string> ClipNames() const;

  // Time only runs forward.
  void GoTo(const Moment& moment);
  // The corners of everything that would be drawn now, in the world.
  std::vector<engine::Vec3> DrawnPoints();

 private:
  void Switch(const std::vector<std::string>& paths, bool active);

  engine::Engine engine_;
  Kind kind_;
  engine::NodeRef subject_;
  engine::Handle<engine::Camera> camera_;
  float now_ = 0;
};

engine::EngineSettings SettingsFor(const Options& options);

}  // namespace preview
