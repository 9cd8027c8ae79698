#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/math/math.h"

namespace engine {

enum class Key { Backspace, Enter, Escape, Left, Right, Up, Down, E, A, R };

// One thing that the player did. Positions are virtual pixels from the bottom left.
struct InputEvent {
  enum class Kind { FingerDown, FingerMove, FingerUp, FingerLost, Wheel, Key, Text };

  Kind kind = Kind::FingerMove;
  int finger = 0;
  Vec2 position;
  float wheel = 0;  // notches, positive away from the player
  Key key = Key::Enter;
  std::string text;  // UTF-8
};

// A finger as it is in this frame. One that has lifted is still listed in the frame of its lifting.
struct Touch {
  int finger = 0;
  Vec2 position;
  bool began = false, ended = false;
};

// Queues what the window or a script reports and hands it out frame by frame. The mouse is finger 0.
class Input : public Service<Input> {
 public:
  // --- Reports; they take effect with the next frame.
  void FingerDown(int finger, Vec2 position);
  void FingerMove(int finger, Vec2 position);
  void FingerUp(int finger, Vec2 position);
  // For a loss of focus: whatever is held is let go, and nothing is clicked.
  void LiftAllFingers();
  void TurnWheel(Vec2 position, float notches);
  void PressKey(Key key);
  void Type(std::string_view text);

  // A finger goes down or up at most once a frame, so that the quickest tap is held for one frame.
  void BeginFrame();
  // Whether reports wait for a later frame.
  bool HasWaiting() const { return !queue_.empty(); }

  // --- This frame.
  const std::vector<InputEvent>& Events() const { return events_; }
  // In the order in which they went down.
  const std::vector<Touch>& Touches() const { return touches_; }
  bool WasPressed(Key key) const;

 private:
  void Queue(InputEvent::Kind kind, int finger, Vec2 position);
  Touch* FindTouch(int finger);
  bool MustWait(const InputEvent& event);
  void Track(InputEvent& event);

  std::deque<InputEvent> queue_;
  std::vector<InputEvent> events_;
  std::vector<Touch> touches_;
  std::vector<int> held_;  // the fingers that are down once the queue has been played
};

}  // namespace engine
