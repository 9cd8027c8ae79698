#pragma once

#include <functional>
#include <string_view>

#include "engine/motion/timer.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class Image;
}

namespace tolvane {

struct LevelConfig;

// One slot of the level map: its level's island, number and kind, a flag once that is passed, and before
// then tips of what it unlocks.
class SectionInfo final : public Component {
  COMPONENT(SectionInfo)

 public:
  // `obj` is the slot's copy of the map's template.
  void Create(NodeRef obj);
  // A number that is no main level is drawn as "???".
  void SetData(int level);
  // Drops the flag. `OnComplete` runs after `waiting` seconds, wherever the flag is by then.
  Timer PassAnim(std::function<void()> OnComplete, float waiting);
  // Makes this the slot to tap, and pops its tip.
  Timer GotoAnim(std::function<void()> OnComplete);
  // For a map in 3D: puts the island's model, and its boss, under the "modelRoot" beside the slot.
  void CreateModel();

 private:
  // The name of the island's picture or model.
  std::string ChangeMap() const;
  void CreateMap();
  void CreateUnKnownMap();
  void OnResetState();
  void HideTips();
  void RefTips();
  // Without an `icon` the tip keeps its own.
  void ShowUnlockTip(std::string_view name, std::string_view icon = {});

  int cur_level_ = 0;
  const LevelConfig* config_ = nullptr;  // null for "???"
  NodeRef click_, map_, flag_, shadow_, level_type_, tips_, model_;
  Handle<Image> map_ison_;
  NodeRef cur_tips_;  // the one to pop when the slot becomes current
};

}  // namespace tolvane
