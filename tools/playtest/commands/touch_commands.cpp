// Fingers and keys. Each command steps until the game has seen it, so that the next line finds its effect.

#include "engine/input/input.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

Vec2 Reach(const std::string& path) {
  if (const auto point = FindTouchPoint(path)) return *point;
  // There is no point to touch; the node is looked up just to say why.
  const NodeRef node = FindShown(path);
  throw Failure(node ? WhyUnreachable(*node) : "no such node is shown");
}

// "PATH" or "X Y"; a path is looked up when the line's turn comes.
std::function<Vec2()> ReadPlace(Arguments& arguments) {
  // A copy to look ahead with, so that `arguments` still stands before the place.
  Arguments ahead = arguments;
  ahead.Word("a path or a point");
  // A point needs something after its first word. "540 960" is a point, while a lone "7" is read
  // as a path, so nodes may have names that begin with a digit.
  if (arguments.StartsWithNumber() && !ahead.IsEmpty()) return [point = arguments.Point()] { return point; };
  return [path = arguments.Word("a path")] { return Reach(path); };
}

Vec2 WhereIs(int finger) {
  for (const Touch& touch : Input::Get().Touches()) {
    // A touch that has ended can still be in the list, and it no longer says where the finger is.
    if (touch.finger == finger && !touch.ended) return touch.position;
  }
  throw Failure(fmt::format("finger {} is not down", finger));
}

Action Tap(Arguments& arguments) {
  return [place = ReadPlace(arguments)](Session& session) { session.Tap(place()); };
}

Action Down(Arguments& arguments) {
  const int finger = arguments.Whole("a finger");
  return [finger, place = ReadPlace(arguments)](Session& session) {
    // The place is worked out before FingerDown is entered, so a path that cannot be reached
    // throws with no finger put down.
    Input::Get().FingerDown(finger, place());
    session.StepUntilTaken();
  };
}

Action Move(Arguments& arguments) {
  const int finger = arguments.Whole("a finger");
  return [finger, place = ReadPlace(arguments)](Session& session) {
    Input::Get().FingerMove(finger, place());
    session.StepUntilTaken();
  };
}

Action Up(Arguments& arguments) {
  return [finger = arguments.Whole("a finger")](Session& session) {
    // Lifts the finger where it last was, so that lifting adds no movement. Throws if that finger
    // is not down.
    Input::Get().FingerUp(finger, WhereIs(finger));
    session.StepUntilTaken();
  };
}

Action PressKey(Arguments& arguments) {
  // The word's position becomes the Key's value, so this list must keep the order of that enum.
  // "backspace" is 0, "enter" is 1.
  const auto key = static_cast<Key>(arguments.Choice("backspace enter escape left right up down e a r"));
  return [key](Session& session) {
    Input::Get().PressKey(key);
    session.Step();
  };
}

Action Type(Arguments& arguments) {
  return [text = arguments.Text("a text")](Session& session) {
    Input::Get().Type(text);
    session.Step();
  };
}

const bool kTouchCommandsAdded = Commands::Add(
    {{"tap", Tap}, {"down", Down}, {"move", Move}, {"up", Up}, {"key", PressKey}, {"type", Type}});

}  // namespace
}  // namespace playtest
