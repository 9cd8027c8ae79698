#pragma once

#include <memory>
#include <string>

#include "game/monsters/body/body_part_define.h"

namespace tolvane {

class Monster;

// On a monster's root: leads from a hit collider back to its Monster.
//   node->GetInParents<MonsterView>()->monster
class MonsterView : public Component {
  COMPONENT(MonsterView)

 public:
  void Init();
  bool IsHaveHead() const;
  // The node of the first head collider; none without one.
  NodeRef GetHeadAttach() const;
  EnumBodyPartType QueryBodyPart(Handle<Collider> collider) const;

  int ID = 0;
  // Readouts for inspection: the behaviour state's id, and the walk's speed samples.
  std::string state;
  int step_info_count = 0;
  float recent_speed = 0;
  // An owning link, so that the monster outlives every callback that is tied to its nodes.
  std::shared_ptr<Monster> monster;
  Handle<BodyPartDefine> body_parts;
};

}  // namespace tolvane
