#pragma once

#include <string>

#include "game/core/localization/local_component.h"

namespace engine {
class Text;
}

namespace tolvane {

// Gives the node's text the active language's font.
class LocalFont : public LocalComponent {
  COMPONENT(LocalFont)
 public:
  Handle<Text> text() const;

 protected:
  void Show() override;

 private:
  bool IsUrgent() const override;
};

// Shows a key's translation in the node's text, in the active language's font.
class LocalText : public LocalFont {
  COMPONENT(LocalText)
 public:
  const std::string& Key() const { return key_; }
  void SetKey(std::string key);

 private:
  void Show() override;

  std::string key_;
};

// For layout authors: gives a LocalFont to every text below its node that is not yet localised.
class AddLocalFontHelper : public Component {
  COMPONENT(AddLocalFontHelper)
 public:
  void AddRecursive();
};

}  // namespace tolvane
