#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/presentation/screen/fps_recorder.h"

namespace vantrobe {

// Shows a recorder's figures in a corner of the screen, above everything else.
class FpsDrawer : public Component {
  COMPONENT(FpsDrawer)

 public:
  // The first one created.
  static Handle<FpsDrawer> instance() { return instance_; }

  FpsRecorder* recorder() const { return recorder_; }
  // Someone else ticks this recorder, and keeps it alive.
  void SetRecorder(FpsRecorder* recorder);
  void Reset();

  bool isShow = false;
  float updateInterval = 0.5f;  // real seconds between two refreshes of the text
  bool isAutoCreateRecorder = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void ShowLabel();

  static inline Handle<FpsDrawer> instance_;
  std::optional<FpsRecorder> own_recorder_;
  FpsRecorder* recorder_ = nullptr;
  std::string frame_rate_str_ = "-";
  float last_update_time_ = 0;
  NodeRef overlay_;
};

}  // namespace vantrobe
