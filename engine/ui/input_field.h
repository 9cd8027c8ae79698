#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Text;
struct InputEvent;

// One line of text, typed and erased at its end. A tap starts the editing; Enter, Escape or a tap
// elsewhere ends it.
class InputField final : public Control, public SelectionListener {
  COMPONENT(InputField)

 public:
  InputField();

  const std::string& Value() const { return value_; }
  // Raises onChanged when it changes the value.
  void SetValue(std::string value);

  Signal<const std::string&> onChanged;
  // In characters; it bounds typing only.
  int maxLength = 32;

  void OnSelect() override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

 private:
  void OnCreated() override;
  void OnDisabled() override;

  void Edit(const InputEvent& event);
  void Show();

  std::string value_;
  Handle<Text> label_;
  NodeRef placeholder_;
  NodeRef caret_;  // a child of the label, anchored to its left edge
  bool is_editing_ = false;
  float last_edit_time_ = 0;
};

}  // namespace engine
