/*
 * Lists the sorting order among a component's fields, after no others.
 */
#include "engine/render/drawable.h"

#include "engine/scene/define_component.h"

namespace engine {

void Drawable::ListFields(FieldList& fields) { LIST_FIELDS(fields, sortingOrder); }

}  // namespace engine
