#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/world.h"
#include "framework/presentation/panels/ui_mananger.h"

namespace vantrobe {

// The shape of a game's screen registry, to copy from. The empty operations are the game's to fill.
class UISystemExample : public Singleton<UISystemExample> {
 public:
  using Callback = std::function<void()>;

  void PreInit(NodeRef uiroot) {
    World::Get().BootScene()->Take(*uiroot);
    UIMananger::instance().Init(uiroot);
  }
  void Open(int uiid) { UIMananger::instance().Open(uiid); }
  void Tick() { UIMananger::instance().Tick(); }

  void Init() {}
  void Close(int /*uiid*/) {}
  void ShowConfirm(std::string_view /*title*/, std::string_view /*msg*/, Callback /*sure*/,
                   Callback /*cancel*/) {}
  void ShowInform(std::string_view /*title*/, std::string_view /*msg*/, Callback) {}
  void ShowNotice(std::string_view /*content*/) {}
};

}  // namespace vantrobe
