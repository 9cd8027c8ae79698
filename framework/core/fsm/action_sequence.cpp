/*
 * Runs a queue of nodes, begun by Start and advanced by Tick. Starting a node fires its callbacks
 * and then its actions, and each action gets a function that raises the node's completion counter.
 * A tick adds time and moves on once counter and interval are both satisfied.
 */
#include "framework/core/fsm/action_sequence.h"

#include <algorithm>

namespace vantrobe {

// Intervals of 2 and then 1 leave 2, and a negative one leaves the initial 0.
void ActionNode::SetInterval(float t) { interval_ = std::max(interval_, t); }

void ActionNode::Start() {
  // Walks a copy, so a callback may add to the node without invalidating the loop.
  for (const Callback& callback : std::vector(callback_list_)) callback();
  *action_complete_count_ = 0;
  for (const Action& action : std::vector(action_list_))
    action([count = action_complete_count_] { ++*count; });
  time_passed_ = 0;
}

void ActionNode::Tick(float dt) {
  if (interval_ > 0) time_passed_ += dt;
}

bool ActionNode::IsOver() const {
  // Without actions the count test is 0 >= 0, so a node of callbacks alone is over at its first
  // tick.
  return *action_complete_count_ >= action_list_.size() && time_passed_ >= interval_;
}

void ActionSequence::Append(ActionNode::Action action) {
  node_list_.push_back(std::make_shared<ActionNode>(std::move(action)));
}

void ActionSequence::Join(ActionNode::Action action) {
  if (node_list_.empty()) return Append(std::move(action));
  node_list_.back()->AddAction(std::move(action));
}

void ActionSequence::AppendInterval(float time) { node_list_.push_back(std::make_shared<ActionNode>(time)); }

void ActionSequence::AppendCallback(ActionNode::Callback callback) {
  node_list_.push_back(std::make_shared<ActionNode>(std::move(callback)));
}

void ActionSequence::Start() {
  index_ = 0;
  if (!node_list_.empty()) StartCurrentNode();
}

void ActionSequence::Tick(float dt) {
  if (index_ >= node_list_.size()) return;
  node_list_[index_]->Tick(dt);
  if (!node_list_[index_]->IsOver()) return;
  // Surplus time is not carried over: with an interval of 1 and ticks of 0.6, the node ends at 1.2
  // and the next starts from 0.
  if (++index_ < node_list_.size()) {
    StartCurrentNode();
  } else if (IsAutoClear) {
    Clear();
  }
}

void ActionSequence::StartCurrentNode() {
  // The node's callbacks may clear the sequence.
  const std::shared_ptr<ActionNode> node = node_list_[index_];
  node->Start();
}

}  // namespace vantrobe
