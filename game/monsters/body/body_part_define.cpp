/*
 * Finds the body part of a collider by searching four lists in a fixed order.
 */
#include "game/monsters/body/body_part_define.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(BodyPartDefine, Component, headParts, bodyParts, footParts, handParts);

EnumBodyPartType BodyPartDefine::QueryPartType(Handle<Collider> collider) const {
  const auto isIn = [&](const auto& parts) { return std::ranges::find(parts, collider) != parts.end(); };
  // The first list that holds the collider wins, so one entered under both head and body counts as
  // HEAD.
  if (isIn(headParts)) return EnumBodyPartType::HEAD;
  if (isIn(bodyParts)) return EnumBodyPartType::BODY;
  if (isIn(footParts)) return EnumBodyPartType::FOOTS;
  if (isIn(handParts)) return EnumBodyPartType::HANDS;
  // The message reads the collider's node, so a null handle must not be passed in.
  Log::Error("body part not find the define part type for " + collider->node().name);
  return EnumBodyPartType::UNKNOWN;
}

}  // namespace tolvane
