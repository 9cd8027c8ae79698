#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vantrobe {

// One node of an ActionSequence. It is over when its actions have completed and its interval has passed.
class ActionNode {
 public:
  using Callback = std::function<void()>;
  // Must call its argument once when it has finished; that may be after the node is gone.
  using Action = std::function<void(Callback)>;

  explicit ActionNode(Action action) { AddAction(std::move(action)); }
  explicit ActionNode(Callback callback) { AddCallback(std::move(callback)); }
  explicit ActionNode(float interval) { SetInterval(interval); }

  void AddAction(Action action) { action_list_.push_back(std::move(action)); }
  void AddCallback(Callback callback) { callback_list_.push_back(std::move(callback)); }
  // In seconds. It only ever lengthens the node.
  void SetInterval(float t);

  void Start();
  void Tick(float dt);
  bool IsOver() const;
  void OnActionComplete() { ++*action_complete_count_; }

 private:
  std::vector<Action> action_list_;
  std::vector<Callback> callback_list_;
  float interval_ = 0;
  float time_passed_ = 0;
  // Shared with the completion callbacks.
  std::shared_ptr<size_t> action_complete_count_ = std::make_shared<size_t>(0);
};

// Runs its nodes one after the other. A node is first examined in the tick after it started.
class ActionSequence {
 public:
  // Drops all nodes once the last has finished.
  bool IsAutoClear = true;

  void Append(ActionNode::Action action);
  // Runs together with the actions of the last node.
  void Join(ActionNode::Action action);
  void AppendInterval(float time);
  void AppendCallback(ActionNode::Callback callback);

  void Start();
  void Tick(float dt);
  void Clear() { node_list_.clear(); }

 private:
  void StartCurrentNode();

  std::vector<std::shared_ptr<ActionNode>> node_list_;
  size_t index_ = 0;
};

}  // namespace vantrobe
