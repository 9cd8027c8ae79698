#pragma once

#include <string>

#include "game/core/localization/local_component.h"

namespace tolvane {

// Of its node's children, shows only those named like a key's translation.
class LocalChild : public LocalComponent {
  COMPONENT(LocalChild)
 public:
  std::string key;

 private:
  void Show() override;
};

}  // namespace tolvane
