/*
 * Declares a component that turns its life into text, so that tests can compare the order of hooks
 * as one string.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/node.h"

namespace engine {

// Writes each of its hooks into `trace` as "label.hook ", then runs `react`.
class Probe : public Component {
  COMPONENT(Probe)

 public:
  struct Link {
    NodeRef node;
    int weight = 0;
    FIELDS(node, weight)
  };

  // Shared by every probe, so hooks of different nodes appear in the order they came.
  static inline std::string trace;
  static std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string label;
  Vec2 size;
  Handle<Probe> partner;
  std::vector<Link> link;
  // Not among the registered fields, so tests set it from code.
  std::function<void(std::string_view hook)> react;

 private:
  void Note(std::string_view hook);
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};

}  // namespace engine
