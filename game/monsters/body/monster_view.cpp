/*
 * Fetches the BodyPartDefine of its own node once, in Init, and answers questions about body parts
 * from it.
 */
#include "game/monsters/body/monster_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(MonsterView, Component);

void MonsterView::Init() { body_parts = node().Get<BodyPartDefine>(); }

// Also false when the node has no BodyPartDefine, which lets GetHeadAttach use the list unchecked.
bool MonsterView::IsHaveHead() const { return body_parts && !body_parts->headParts.empty(); }

NodeRef MonsterView::GetHeadAttach() const {
  return IsHaveHead() ? &body_parts->headParts.front()->node() : nullptr;
}

EnumBodyPartType MonsterView::QueryBodyPart(Handle<Collider> collider) const {
  // Needs body_parts to be set.
  return body_parts->QueryPartType(collider);
}

}  // namespace tolvane
