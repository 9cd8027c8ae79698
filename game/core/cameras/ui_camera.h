#pragma once

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace engine {
class Canvas;
}

namespace tolvane {

// Raises the screens' canvas while a modal popup is open. Nothing is counted: the first close lowers it.
class UICamera : public Singleton<UICamera> {
 public:
  void Create();
  void OpenUI() { SetCanvasLayer(kPopupOrder); }
  void CloseUI() { SetCanvasLayer(0); }
  void SetCanvasLayer(int num);

 private:
  static constexpr int kPopupOrder = 20;

  Handle<Canvas> canvas_;
};

}  // namespace tolvane
