/*
 * Fills reflected fields from a parsed element, copies them between two lists, and resolves the
 * paths that references are written as. Read finds a field by name and goes through the function
 * pointers of its type, so the concrete types stay unknown here. A name that matches no field, or
 * a form that its type lacks, ends in a ContentError at that place.
 */
#include "engine/assets/field.h"

#include <fmt/core.h>

#include "engine/scene/node.h"

namespace engine {
namespace {

// A private `fill_` is written `fill`.
std::string_view NameInContent(std::string_view name) {
  return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

[[noreturn]] void ThrowUnknown(const FieldList& list, const Element& element, std::string_view name,
                               const SourceLine& where) {
  std::string known;
  for (const Field& field : list.fields) known.append(" ").append(NameInContent(field.name));
  throw ContentError(
      where, fmt::format("<{}> has no field '{}' in this form; it has:{}", element.name, name, known));
}

}  // namespace

const Field* FieldList::Find(std::string_view name) const {
  for (const Field& field : fields) {
    // The result points into `fields`, so it is lost when that vector grows.
    if (field.name == name || NameInContent(field.name) == name) return &field;
  }
  return nullptr;
}

void FieldList::Read(const Element& element, Node* owner) const {
  for (const Attribute& attribute : element.attributes) {
    const Field* field = Find(attribute.name);
    if (!field || !field->type->readText) ThrowUnknown(*this, element, attribute.name, attribute.where);
    ParseAttribute(element, attribute,
                   [&](std::string_view text) { field->type->readText(field->address, text, owner); });
  }
  for (const Element& child : element.children) {
    const Field* field = Find(child.name);
    if (!field || !field->type->readElement) ThrowUnknown(*this, element, child.name, child.where);
    field->type->readElement(field->address, child, owner);
  }
}

void FieldList::CopyFrom(const FieldList& source, const Remap& remap) const {
  // Fields are paired by index alone, and `copy` casts both addresses to one type, so both lists
  // must come from the same class.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i].type->copy(fields[i].address, source.fields[i].address, remap);
  }
}

Object* detail::ResolveReference(Node* owner, std::string_view path, bool (*accepts)(Object*)) {
  // An empty path clears the reference; without an owner, any other path throws.
  if (path.empty()) return nullptr;
  Node* node = owner ? owner->Find(path).Get() : nullptr;
  if (!node) throw BadValue(path, "the path of a node");
  if (accepts(node)) return node;
  for (const auto& component : node->ComponentList()) {
    if (accepts(component.get())) return component.get();
  }
  throw BadValue(path, "a node with the component that this field needs");
}

}  // namespace engine
