/*
 * Reads the starting number out of the text, then writes values in between on each update until
 * the time is up. The text is parsed again for the next change after a finished one, so `parser`
 * has to understand what `formater` writes.
 */
#include "framework/presentation/widgets/number_changer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "framework/core/text/read_text.h"

namespace vantrobe {

DEFINE_COMPONENT(NumberChanger, Component, change_time, num_txt);

int NumberChanger::DefaultNumStrParser(std::string_view text) {
  try {
    return RequireInt(text);
  } catch (const std::exception& error) {
    Log::Error(std::string("default format error:") + error.what());
    return 0;
  }
}

// "1,250" is read as 1250.
int NumberChanger::CommaNumStrParser(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ',');
  return DefaultNumStrParser(digits);
}

void NumberChanger::Init() {
  is_inited_ = true;
  cur_num_ = parser(num_txt->text);
}

void NumberChanger::ChangeTo(int target, std::function<void()> onComplete) {
  complete_callback_ = std::move(onComplete);
  if (!is_inited_) Init();
  if (target == cur_num_) return Complete();
  is_changing_ = true;
  to_num_ = target;
  passed_time_ = 0;
}

void NumberChanger::OnUpdate() {
  if (!is_changing_) return;
  passed_time_ += Time::Delta();
  // A change_time of 0 fails this test, so the division below is not reached.
  if (passed_time_ + Time::kSlack < change_time) {
    // In double, as the difference of two ints may not fit an int.
    const double way = static_cast<double>(to_num_) - cur_num_;
    // Halfway from 0 to 5 is 2.5 and shows 2.
    return Show(ToInt(std::floor(cur_num_ + way * (passed_time_ / change_time))));
  }
  cur_num_ = to_num_;
  is_inited_ = is_changing_ = false;
  Show(to_num_);
  Complete();
}

void NumberChanger::Show(int number) { num_txt->text = formater ? formater(number) : std::to_string(number); }

void NumberChanger::Complete() {
  // Emptied before the call, so a callback that starts another change keeps the one it sets.
  if (const auto callback = std::exchange(complete_callback_, nullptr)) callback();
}

}  // namespace vantrobe
