/*
 * Holds the node's Rect after the first lookup, so painting does not search for it again.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace engine {

void Graphic::ListFields(FieldList& fields) { LIST_FIELDS(fields, color, material, blocksTouches); }

void Graphic::OnCreated() { GetRect(); }

Handle<Rect> Graphic::GetRect() const {
  if (!rect_) rect_ = Rect::Of(node());
  return rect_;
}

}  // namespace engine
