#pragma once

#include "engine/scene/component.h"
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

  int rate = 0;  // percent

 private:
  void OnUpdate() override;
  void Complete();

  bool is_complete_ = false;
  int progress_num_ = 20;
  NodeRef loading_ui_, loading_txt_;
  Handle<Scrollbar> progress_scrollbar_;
  Handle<Image> progress_image_;
  Handle<Text> progress_value_;
};

}  // namespace tolvane
