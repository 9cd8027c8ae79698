// Measures the real game without a display and prints name=value lines. See docs/bench.md.

#include <sys/resource.h>

#include <cstdio>
#include <thread>

#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "tools/bench/frame_meter.h"
#include "tools/bench/heavy_battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

// The last of a chapter in the city: the next one has another scene.
constexpr int kBenchLevel = 40;
constexpr int kFrames = 600;
constexpr int kCrowd = 30;
// Some of a swap's work is put off to the frames after it, and counts too.
constexpr float kSettlingSeconds = 1;

void Print(std::string_view name, double value) { fmt::print("{}={:.5g}\n", name, value); }

// Draw calls and triangles are the peak of any one frame, while the times are percentiles. In 600
// samples, p99 leaves the six slowest out.
void PrintFrames(const FrameMeter& meter) {
  Print("sim_ms_p50", meter.SimulationMs(0.5));
  Print("sim_ms_p99", meter.SimulationMs(0.99));
  Print("frame_ms_p50", meter.FrameMs(0.5));
  Print("frame_ms_p99", meter.FrameMs(0.99));
  Print("draw_calls", meter.drawCalls);
  Print("triangles", meter.triangles);
}

// At the pace of the window's loop.
void StartUp(Session& session) {
  const FrameMeter meter(session, true);
  Watch::time_point due = Watch::now();
  while (!Bot::IsAtHome()) {
    session.Step();
    // The next frame is due one period after the last, but never in the past. After a slow frame
    // the schedule moves on from now, instead of rushing frames to catch up.
    due = std::max(due + std::chrono::microseconds(1'000'000 / Time::FrameCap()), Watch::now());
    std::this_thread::sleep_until(due);
  }
}

void MeasureCrowds(Session& session, const std::optional<std::string>& picture) {
  Bot(session).FightFor(4);
  double fewMs = 0;
  {
    // This scope ends the small battle, and lifts its thumb, before the large one takes hold of
    // the same session.
    HeavyBattle battle(session, kCrowd);
    {
      // A session has a single runFrame hook, so this meter is gone before the next one sets its
      // own.
      const FrameMeter drawn(session, true);
      battle.Play(kFrames);
      PrintFrames(drawn);
      if (picture) session.GetDisplay().Capture(FrameMeter::kWidth, FrameMeter::kHeight).SavePng(*picture);
    }
    // Measured again without drawing, as the large crowd is, so that the ratio compares like with
    // like.
    const FrameMeter few(session, false);
    battle.Play(kFrames);
    fewMs = few.SimulationMs(0.5);
  }
  HeavyBattle battle(session, 4 * kCrowd);
  const FrameMeter many(session, false);
  battle.Play(kFrames);
  // Four times the monsters: 2 ms growing to 8 ms prints 4, which is cost in proportion to the
  // crowd. A quadratic cost would tend toward 16.
  Print("sim_ratio_4x", many.SimulationMs(0.5) / fewMs);
}

// The slowest frame from the tap that leaves the result until the next level shows.
void MeasureSwap(Session& session) {
  Game::instance().cur_level().KillAllMonster();
  Game::instance().LevelOver();
  constexpr std::string_view kNext = "SuccessPanel/Menus/NextBtn";
  {
    const FrameMeter result(session, true);
    session.Wait(4);
    // A share of 1 picks the largest sample, so this is the slowest frame.
    Print("result_frame_ms_max", result.FrameMs(1));
  }
  // A new meter, so that the frames of the result panel do not count toward the swap.
  const FrameMeter meter(session, true);
  // Without a touch point for the button, value() throws and the bench ends with a failure.
  session.Tap(FindTouchPoint(kNext).value());
  session.Until([](Session&) { return Verdict{Bot::IsAtHome(), "the next level does not show"}; });
  session.Wait(kSettlingSeconds);
  Print("level_swap_ms", meter.FrameMs(1));
}

void MeasureLevel(Session& session) {
  const FrameMeter meter(session, true);
  Bot(session).Fight();
  PrintFrames(meter);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, which is why
  // it is read after all other work.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Run(std::optional<int> realLevel, const std::optional<std::string>& picture) {
  // Taken before the session is built, so its construction counts in start_to_home_s.
  const Watch::time_point start = Watch::now();
  Options options;
  options.Set("--set", "isShowGuide=false", ".");
  options.Set("--record", fmt::format(R"({{"level":{},"hpLevel":20}})", realLevel.value_or(kBenchLevel)),
              ".");
  Session session(options);
  session.log.isQuiet = true;

  StartUp(session);
  Print("start_to_home_s", MillisecondsSince(start) / 1000);
  if (realLevel) {
    MeasureLevel(session);
  } else {
    MeasureCrowds(session, picture);
    // Ends the running level, so it has to come after the crowds.
    MeasureSwap(session);
  }
  Print("peak_rss_mb", PeakMegabytes());
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  engine::PrepareHeap();
  try {
    // A single argument is either a level to play through or a picture to save: 12 runs
    // MeasureLevel, shot.png runs the crowds and the swap. Two arguments leave both empty and
    // reach the usage error.
    const auto level = argc == 2 ? engine::ParseInt(argv[1]) : std::nullopt;
    const bool takesPicture = argc == 2 && std::string_view(argv[1]).ends_with(".png");
    if (argc > 1 && !level && !takesPicture)
      throw std::invalid_argument("usage: bench [LEVEL | PICTURE.png]");
    playtest::Run(level, takesPicture ? std::optional(argv[1]) : std::nullopt);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
