#include "game/screens/root/loading_ui.h"

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/archive/archive.h"

namespace tolvane {
namespace {

constexpr int kStep = 3;
constexpr int kFull = 100;
constexpr float kBlinkSeconds = 0.3f;

void EnableAudio(bool isOn) {
  AudioSystem::instance().EnableMusic(isOn);
  AudioSystem::instance().EnableSoundEffect(isOn);
}

}  // namespace

DEFINE_COMPONENT(LoadingUI, Component);

void LoadingUI::Create(NodeRef root) {
  const NodeRef bar = root->Need("progress");
  progress_scrollbar_ = bar->Need<Scrollbar>("Scrollbar");
  progress_image_ = bar->Need<Image>("Scrollbar/title");
  progress_value_ = bar->Need<Text>("value");
  loading_txt_ = bar->Need("loading");
  loading_ui_ = root;

  progress_scrollbar_->SetValue(0);
  progress_image_->fill = 0;
  bar->SetActive(true);
  EnableAudio(false);
}

void LoadingUI::OnUpdate() {
  if (!loading_ui_) return;
  if (progress_num_ < rate) {
    progress_num_ = std::min(progress_num_ + kStep, kFull);
    progress_image_->fill = static_cast<float>(progress_num_) / kFull;
    progress_scrollbar_->SetValue(progress_image_->fill);
    progress_value_->text = std::to_string(progress_num_) + "%";
  } else if (progress_num_ >= kFull && !std::exchange(is_complete_, true)) {
    Complete();
  }
}

void LoadingUI::Complete() {
  loading_txt_->SetActive(false);
  TweenAlpha(Handle<Graphic>(progress_value_), 0, kBlinkSeconds)
      .Loops(2, Loop::Yoyo)
      .OnComplete([screen = loading_ui_] {
        EnableAudio(Archive::Instance().isAudioOn);
        screen->Destroy();
      });
}

}  // namespace tolvane
