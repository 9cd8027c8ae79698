#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "framework/base.h"

namespace engine {
class Text;
}

namespace vantrobe {

using TimeStrFormater = std::function<std::string(int seconds)>;

// Writes a countdown into a text. It follows the device clock, so it runs on while the game is paused;
// it stands still only while its node is hidden. A new countdown replaces the running one.
class CountDownText final : public Component {
  COMPONENT(CountDownText)

 public:
  // From now. With `delay_seconds` it shows plain seconds ("5") instead of a time ("00:05").
  void CountDown(int seconds, bool delay_seconds);
  // From a moment in UTC seconds, in the style last chosen.
  void CountDown(std::int64_t start_sec_time, int seconds);
  // None brings back minutes and seconds.
  void SetTimeFormater(TimeStrFormater formater) { formater_ = std::move(formater); }

  // Once, at 0; inside CountDown when no time is left to begin with.
  std::function<void()> onComplete;

 private:
  void OnUpdate() override;
  std::string Format(int seconds) const;

  Handle<Text> time_txt_;  // none: its own node's
  int countdown_sec_ = 0;
  bool delay_seconds_ = false, is_countdown_ = false;
  std::int64_t start_sec_time_ = 0;
  int show_countdown_sec_ = -1;
  TimeStrFormater formater_;
};

}  // namespace vantrobe
