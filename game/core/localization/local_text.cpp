/*
 * Applies the active language's font, and for a keyed text its translation, whenever the base
 * class calls Show.
 */
#include "game/core/localization/local_text.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/core/localization/localization.h"

namespace tolvane {

DEFINE_COMPONENT(LocalFont, LocalComponent);
DEFINE_COMPONENT(LocalText, LocalFont, key_);
DEFINE_COMPONENT(AddLocalFontHelper, Component);

Handle<Text> LocalFont::text() const { return node().Get<Text>(); }

void LocalFont::Show() {
  const Asset<Font> font = Localization::instance().GetFont();
  // Without a font for the language, the text keeps the one it has.
  if (font && text()) text()->font = font;
}

// Text on screen changes at once; hidden text may wait until it is enabled.
bool LocalFont::IsUrgent() const { return node().IsActiveInTree(); }

void LocalText::SetKey(std::string key) {
  if (key == key_) return;
  key_ = std::move(key);
  Refresh();
}

void LocalText::Show() {
  if (text()) text()->text = Localization::instance().GetText(key_);
  LocalFont::Show();
}

void AddLocalFontHelper::AddRecursive() {
  int total = 0;
  for (const Handle<Text>& text : node().GetAllInTree<Text>()) {
    Node& owner = text->node();
    // Texts that already have a LocalFont are passed over, so a second run adds nothing to them.
    if (&owner == &node() || owner.Get<LocalFont>()) continue;
    owner.Add<LocalFont>()->isChangeImmediately = false;
    Log::Message(owner.name + " added");
    ++total;
  }
  Log::Message("finish! total add " + std::to_string(total));
}

}  // namespace tolvane
