/*
 * Loads the sprite for the key into the node's Image, or into its SpriteRenderer if there is no
 * Image; with neither it does nothing.
 */
#include "game/core/localization/local_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/define_component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/core/localization/localization.h"

namespace tolvane {

DEFINE_COMPONENT(LocalSprite, LocalComponent, key);

void LocalSprite::Show() {
  if (const Handle<Image> image = node().Get<Image>()) {
    image->sprite = Localization::instance().GetSprite(key);
    // Must follow the assignment, since the size comes from the new sprite.
    image->UseNativeSize();
  } else if (const Handle<SpriteRenderer> renderer = node().Get<SpriteRenderer>()) {
    renderer->sprite = Localization::instance().GetSprite(key);
  }
}

}  // namespace tolvane
