// Waiting, expecting, the device clock and the focus.

#include "engine/core/device_clock.h"
#include "engine/core/strings.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

Action Wait(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Session& session) { session.Wait(seconds); };
}

// The condition is read from the rest of the line along with the script's line, not when the
// waiting starts.
Action Until(Arguments& arguments) {
  return [condition = Conditions::Read(arguments)](Session& session) { session.Until(condition); };
}

Action Expect(Arguments& arguments) {
  return [condition = Conditions::Read(arguments)](Session& session) {
    // Asked once and without stepping; unlike `until`, this gives the game no time to get there.
    const Verdict verdict = condition(session);
    if (!verdict.holds) throw Failure(verdict.found);
  };
}

Condition Not(Arguments& arguments) {
  return [condition = Conditions::Read(arguments)](Session& session) {
    const Verdict verdict = condition(session);
    // Only the judgement is turned round. What was found stays as it is, since it describes the
    // game and not the outcome.
    return Verdict{!verdict.holds, verdict.found};
  };
}

Action ShiftClock(Arguments& arguments) {
  constexpr double kFarthest = 1e12;
  const std::string word = arguments.Word("+SECONDS");
  // "+90" is parsed as "90", while "-90" goes in whole.
  const auto seconds = ParseDouble(word.starts_with('+') ? word.substr(1) : word);
  // Written as a negated "less than" so that NaN is refused too: each comparison with NaN is
  // false. Infinity and the limit itself also fail.
  if (!seconds || !(std::abs(*seconds) < kFarthest))
    throw Failure("'" + word + "' is not +SECONDS or -SECONDS");
  return [seconds](Session&) { DeviceClock::Shift(*seconds); };
}

// The device asleep with the game in front: both clocks move on at once, and no frame runs.
Action Sleep(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Session&) { DeviceClock::Pass(seconds); };
}

Action Focus(Arguments& arguments) {
  // The position in the list decides: off is 0, on is 1.
  return [hasFocus = arguments.Choice("off on") == 1](Session& session) { session.SetFocus(hasFocus); };
}

const bool kTimeCommandsAdded =
    Commands::Add(
        {{"wait", Wait}, {"until", Until}, {"expect", Expect}, {"clock", ShiftClock}, {"sleep", Sleep},
                   {"focus", Focus}}) &&
    Conditions::Add({{"not", Not}});

}  // namespace
}  // namespace playtest
