#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/config/content_report.h"
#include "game/base.h"

namespace engine {
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace tolvane {

// The start-up screen's bar. It climbs toward `rate` by a fixed step a frame, keeps the game silent
// meanwhile, and removes the whole screen shortly after it has reached 100.
class LoadingUI : public Component {
  COMPONENT(LoadingUI)
 public:
  void Create(NodeRef root);
  // In place of the bar, for good: the game's data is damaged, the first of the mistakes that fit and how
  // many more there are. In the player's language, or in English when the texts are not to be trusted.
  void ShowDamaged(const std::vector<vantrobe::ContentProblem>& problems);

  int rate = 0;  // percent

 private:
  void OnUpdate() override;
  void Complete();
  void FillMistakes(const std::vector<vantrobe::ContentProblem>& problems);

  bool is_complete_ = false;
  bool is_damaged_ = false;
  int progress_num_ = 20;
  NodeRef loading_ui_, loading_txt_;
  Handle<Scrollbar> progress_scrollbar_;
  Handle<Image> progress_image_;
  Handle<Text> progress_value_;
};

}  // namespace tolvane
