/*
 * Finds or creates an effect under a given root and switches it on or off. The root's children are
 * the only record of what was made, so the object itself holds no state.
 */
#include "game/screens/widgets/ui_effect.h"

#include "engine/motion/timer.h"
#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"

namespace tolvane {
namespace {

NodeRef FindOrMake(NodeRef root, std::string_view name) {
  // Relies on the instance keeping the template's name plus "(Clone)"; a renamed one would not be
  // found and another would be made.
  if (const NodeRef effect = root->Find(std::string(name) + "(Clone)")) return effect;
  const NodeRef effect = ResourceManager::instance().Instantiate(UIEffect::path, name, root);
  if (effect) effect->SetActive(false);
  return effect;
}

}  // namespace

const UIEffect& UIEffect::instance() {
  static const UIEffect effects;
  return effects;
}

NodeRef UIEffect::Show(NodeRef Root, std::string_view Name, float exTime) const {
  const NodeRef effect = FindOrMake(Root, Name);
  // Returning early also means that a repeated Show starts no further timer.
  if (!effect || effect->IsActiveSelf()) return effect;
  effect->SetActive(true);
  if (exTime > 0) Timer::After(exTime, [effect] { effect->SetActive(false); }).OwnedBy(effect);
  return effect;
}

NodeRef UIEffect::Hide(NodeRef Root, std::string_view Name) const {
  const NodeRef effect = FindOrMake(Root, Name);
  if (effect) effect->SetActive(false);
  return effect;
}

}  // namespace tolvane
