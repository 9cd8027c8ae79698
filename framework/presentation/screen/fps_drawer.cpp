#include "framework/presentation/screen/fps_drawer.h"

#include "engine/scene/define_component.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace vantrobe {

DEFINE_COMPONENT(FpsDrawer, Component, isShow, updateInterval, isAutoCreateRecorder);

void FpsDrawer::OnCreated() {
  if (!instance_) instance_ = this;
  if (isAutoCreateRecorder) recorder_ = &own_recorder_.emplace(updateInterval);
}

void FpsDrawer::SetRecorder(FpsRecorder* recorder) {
  own_recorder_.reset();
  recorder_ = recorder;
}

void FpsDrawer::Reset() {
  if (recorder_) recorder_->Reset();
}

void FpsDrawer::OnUpdate() {
  if (own_recorder_) own_recorder_->Tick();
  if (recorder_ && Time::RealNow() - last_update_time_ >= updateInterval) {
    frame_rate_str_ = recorder_->ToString();
    last_update_time_ = Time::RealNow();
  }
  ShowLabel();
}

void FpsDrawer::ShowLabel() {
  if (isShow && !overlay_) {
    if (const auto layout = Assets::Load<Template>("UI/Debug/FpsOverlay"))
      overlay_ = layout->Instantiate(&node());
  }
  if (!overlay_) return;
  overlay_->SetActive(isShow);
  overlay_->Need<Text>("Label")->text = frame_rate_str_;
}

}  // namespace vantrobe
