/*
 * Holds reports in queue_ until BeginFrame plays them into events_ and touches_, stopping at the
 * first that has to wait. held_ follows fingers as they are reported and touches_ as they are
 * played, so the two differ while events wait. Because held_ filters moves and releases on entry,
 * Track can count on a touch for each of them.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

using Kind = InputEvent::Kind;

void Input::FingerDown(int finger, Vec2 position) {
  // A second press means that the release was never reported.
  if (std::erase(held_, finger)) Queue(Kind::FingerLost, finger, position);
  held_.push_back(finger);
  Queue(Kind::FingerDown, finger, position);
}

void Input::FingerMove(int finger, Vec2 position) {
  if (std::count(held_.begin(), held_.end(), finger)) Queue(Kind::FingerMove, finger, position);
}

void Input::FingerUp(int finger, Vec2 position) {
  if (std::erase(held_, finger)) Queue(Kind::FingerUp, finger, position);
}

void Input::LiftAllFingers() {
  for (int finger : held_) Queue(Kind::FingerLost, finger, {});
  held_.clear();
}

void Input::TurnWheel(Vec2 position, float notches) {
  queue_.push_back({.kind = Kind::Wheel, .position = position, .wheel = notches});
}

void Input::PressKey(Key key) { queue_.push_back({.kind = Kind::Key, .key = key}); }

void Input::Type(std::string_view text) { queue_.push_back({.kind = Kind::Text, .text = std::string(text)}); }

void Input::Queue(Kind kind, int finger, Vec2 position) {
  queue_.push_back({.kind = kind, .finger = finger, .position = position});
}

void Input::BeginFrame() {
  events_.clear();
  // Lifted touches go before the queue is played, so that the same finger may go down again in
  // this frame.
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) touch.began = false;

  // Later events stay behind the one that waits, which keeps their order. If a press and a release
  // of finger 0 arrive together, the press plays now and the release in the next frame.
  while (!queue_.empty() && !MustWait(queue_.front())) {
    Track(events_.emplace_back(std::move(queue_.front())));
    queue_.pop_front();
  }
}

bool Input::WasPressed(Key key) const {
  return std::any_of(events_.begin(), events_.end(),
                     [key](const InputEvent& event) { return event.kind == Kind::Key && event.key == key; });
}

Touch* Input::FindTouch(int finger) {
  for (Touch& touch : touches_) {
    if (touch.finger == finger) return &touch;
  }
  return nullptr;
}

bool Input::MustWait(const InputEvent& event) {
  const bool flips =
      event.kind == Kind::FingerDown || event.kind == Kind::FingerUp || event.kind == Kind::FingerLost;
  const Touch* touch = FindTouch(event.finger);
  return flips && touch && (touch->began || touch->ended);
}

void Input::Track(InputEvent& event) {
  // Null for a press, and possibly for the wheel, keys and text, whose cases never use it.
  Touch* touch = FindTouch(event.finger);
  switch (event.kind) {
    case Kind::FingerDown:
      touches_.push_back({.finger = event.finger, .position = event.position, .began = true});
      break;
    case Kind::FingerLost:
      // LiftAllFingers knows no position, so the touch's last one is written back into the event
      // that readers will see.
      event.position = touch->position;
      [[fallthrough]];
    case Kind::FingerUp:
      touch->ended = true;
      [[fallthrough]];
    case Kind::FingerMove:
      touch->position = event.position;
      break;
    default:
      break;
  }
}

}  // namespace engine
