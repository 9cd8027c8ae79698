#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Text;

// Shows the chosen option, and on a tap a list of all of them over everything else on its canvas.
class Dropdown final : public Control {
  COMPONENT(Dropdown)

 public:
  const std::vector<std::string>& Options() const { return options_; }
  // The value stays, as far as the new options reach; onChanged is not raised.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Clamps, and raises onChanged when that changes the value.
  void SetValue(int value);

  Signal<int> onChanged;

  void OnPointerClick(const Pointer& pointer) override;

 private:
  void OnCreated() override;
  void OnDisabled() override;

  int Clamped(int value) const;
  void ShowValue();
  void Open();
  void AddRow(Node& pattern, int index);
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> label_;
  // Inactive, with a layout and one child "Item": a Toggle with a Text below it, copied for each option.
  NodeRef list_;
  NodeRef overlay_;
};

}  // namespace engine
