#pragma once

#include <vector>

#include "engine/assets/element.h"

namespace engine {

// Fills in a file's parameters. The root's <Param name="skin" value="#8c4"/> children declare them with
// their defaults (and are removed); `arguments` override those. Every `$skin` or `${skin}` in the
// attributes and texts below is then replaced, and `$(1.5 * $size + 2)` is worked out.
// An element with if="$name" is left out when that is empty or "false".
// Throws ContentError for an argument or a `$name` that is not declared.
void ApplyParameters(Element& root, const std::vector<Attribute>& arguments = {});

}  // namespace engine
