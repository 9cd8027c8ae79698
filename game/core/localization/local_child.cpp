/*
 * Compares each child's name with the key's text in the active language and hides those that
 * differ; without a match, none is shown.
 */
#include "game/core/localization/local_child.h"

#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "game/core/localization/localization.h"

namespace tolvane {

DEFINE_COMPONENT(LocalChild, LocalComponent, key);

void LocalChild::Show() {
  const std::string shown = Localization::instance().GetText(key);
  for (const NodeRef& child : node().Children()) child->SetActive(child->name == shown);
}

}  // namespace tolvane
