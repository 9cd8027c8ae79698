/*
 * Counts by a routine that works out the number from elapsed time, not from the last number, so a
 * slow frame skips steps without delaying the end.
 */
#include "game/screens/widgets/change_number.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/text.h"
#include "game/screens/widgets/format_number.h"

namespace tolvane {
namespace {

constexpr int kSteps = 10;
constexpr double kStepTime = 0.05;

}  // namespace

DEFINE_COMPONENT(ChangeNumber, Component);

void ChangeNumber::PlayAnim(int min, int max) {
  // Subtracts in 64 bits because the span can exceed an int. The division drops the remainder: 0
  // to 25 shows 2, 4 and so on up to 20, then step 11 shows 25 itself.
  const std::int64_t delta = (std::int64_t{max} - min) / kSteps;
  StartRoutine(
      [this, min, max, delta, stops = stops_, firstFrame = Time::Frame(), elapsed = Time::kSlack]() mutable {
        if (stops != stops_) return false;
        if (Time::Frame() != firstFrame) elapsed += Time::Delta();
        const int step = 1 + ToInt(elapsed / kStepTime);
        result = step > kSteps ? max : static_cast<int>(min + delta * step);
        node().Need<Text>()->text = FormatNumber::SysConvert(result);
        return step <= kSteps;
      });
}

void UIAnimManager::TextAnim(Handle<Text> text, int min, int max) const {
  if (const auto counter = text->node().Get<ChangeNumber>()) counter->PlayAnim(min, max);
}

}  // namespace tolvane
