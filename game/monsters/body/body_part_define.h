#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class Collider;
}

namespace tolvane {

enum class EnumBodyPartType { UNKNOWN, HEAD, BODY, HANDS, FOOTS };

struct EnumVibrateBodyPartType {
  static constexpr int HEAD = 1;
  static constexpr int EXCEPT_HEAD = 9;
};

// On a monster's root: which of its hit colliders belong to which part of the body.
class BodyPartDefine : public Component {
  COMPONENT(BodyPartDefine)

 public:
  // UNKNOWN, with an error logged, for a collider that is in no list.
  EnumBodyPartType QueryPartType(Handle<Collider> collider) const;

  std::vector<Handle<Collider>> headParts, bodyParts, footParts, handParts;
};

}  // namespace tolvane
