#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/base.h"

namespace engine {
class Text;
}

namespace vantrobe {

using Num2StrFormater = std::function<std::string(int)>;
using Str2NumParser = std::function<int(std::string_view)>;

// Slides a text from the whole number that it shows to another.
class NumberChanger final : public Component {
  COMPONENT(NumberChanger)

 public:
  // A text that is no number is logged and counts as 0.
  static int DefaultNumStrParser(std::string_view text);
  static int CommaNumStrParser(std::string_view text);

  // During a change it starts over from where that one began.
  void ChangeTo(int target, std::function<void()> onComplete = {});
  bool is_changing() const { return is_changing_; }

  float change_time = 0;  // seconds of game time
  Handle<Text> num_txt;
  Num2StrFormater formater;  // none: plain digits
  Str2NumParser parser = DefaultNumStrParser;

 private:
  void OnUpdate() override;
  void Init();
  void Show(int number);
  void Complete();

  bool is_changing_ = false, is_inited_ = false;
  int cur_num_ = 0, to_num_ = 0;
  float passed_time_ = 0;
  std::function<void()> complete_callback_;
};

}  // namespace vantrobe
