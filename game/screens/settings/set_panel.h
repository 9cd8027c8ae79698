#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// The settings popup. A change applies at once and goes into the record, to be stored by its next save.
class SetPanel {
 public:
  void Create(NodeRef root);
  void Open();

 private:
  void CreateLanguages();
  void Init();
  void ShowVersion();
  // Sorts the registry's own list, so that a place in the dropdown is a place there.
  static std::vector<std::string> GetLanguageList();

  void OnSwitchVibrate();
  void OnSwitchMusic();
  static void OnSensitivityChange(float value);
  void OnSwitchLanguage(int index);

  NodeRef root_, details_;
};

}  // namespace tolvane
