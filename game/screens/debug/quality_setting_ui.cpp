/*
 * Ties five buttons to the renderer's quality numbers and keeps no copy of the setting: the marker
 * is placed by reading it back.
 */
#include "game/screens/debug/quality_setting_ui.h"

#include <array>

#include "engine/render/renderer.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// The position is the number given to the renderer, so "Medium" sets 2.
constexpr std::array kQualityButtons{"VeryLow", "Low", "Medium", "High", "VeryHigh"};
constexpr int kQualityCount = kQualityButtons.size();

}  // namespace

void QualitySettingUI::Create(NodeRef root) {
  root_ = root;
  select_sign_ = root->Need("SelectImg");
  for (int index = 0; index < kQualityCount; ++index) {
    BindButton(root->Need(kQualityButtons[index]), [this, index] { OnChangeQuality(index); });
  }
}

void QualitySettingUI::OnOpen() {
  const int quality = Renderer::Get().Quality();
  // A quality outside 0 to 4 has no button to carry the marker.
  const bool hasButton = quality >= 0 && quality < kQualityCount;
  select_sign_->SetActive(hasButton);
  if (hasButton) select_sign_->SetParent(root_->Need(kQualityButtons[quality]), Keep::Local);
}

void QualitySettingUI::OnChangeQuality(int index) {
  Renderer::Get().SetQuality(index);
  OnOpen();
}

}  // namespace tolvane
