#pragma once

#include "engine/assets/element.h"

namespace engine {

inline bool IsNodeElement(const Element& element) { return element.name == "Node"; }

// Resolves a template's parameters, `use` attributes and overrides, leaving a plain tree of <Node> and
// component elements. Throws ContentError.
Element ExpandTemplate(Element root);

}  // namespace engine
