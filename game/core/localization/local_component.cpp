/*
 * Delays showing until the component has started and something has changed. Refresh sets the dirty
 * mark, and start, enabling or an immediate refresh uses it up.
 */
#include "game/core/localization/local_component.h"

#include "engine/scene/define_component.h"
#include "game/core/localization/localization.h"

namespace tolvane {

void LocalComponent::ListFields(FieldList& fields) { LIST_FIELDS(fields, isChangeImmediately); }

void LocalComponent::Refresh() {
  is_dirty_ = true;
  if (isChangeImmediately || IsUrgent()) ShowIfDirty();
}

void LocalComponent::OnStart() {
  is_started_ = true;
  Localization::instance().AddObserver(this);
  ShowIfDirty();
}

void LocalComponent::OnDestroyed() { Localization::instance().RemoveObserver(this); }

void LocalComponent::ShowIfDirty() {
  if (!is_started_ || !is_dirty_) return;
  // Cleared before Show, so that a Refresh from inside Show is not lost.
  is_dirty_ = false;
  Show();
}

}  // namespace tolvane
