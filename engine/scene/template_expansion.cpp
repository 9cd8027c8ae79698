/*
 * Flattens a template: loads those named by use attributes, fills in parameters and lays the using
 * node's own content over the loaded tree. Expand walks the nodes and hands each one with a use
 * attribute to ExpandUse, which expands the loaded tree before OverrideNode merges the changes
 * into it. Nodes that are added, or that replace an inherited one, go back through Expand, so
 * nested uses are resolved too. The depth, raised for each template loaded inside another, stops
 * endless recursion.
 */
#include "engine/scene/template_expansion.h"

#include <algorithm>
#include <array>

#include "engine/assets/assets.h"
#include "engine/assets/parameters.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Any other attribute beside `use` is an argument for the used template.
constexpr std::array<std::string_view, 7> kNodeFields = {"name",   "pos",   "rot", "scale",
                                                         "active", "layer", "tag"};
constexpr int kMaxUseDepth = 16;

std::string TakeAttribute(Element& element, std::string_view name) {
  const Attribute* found = element.Find(name);
  std::string value = found ? found->value : "";
  std::erase_if(element.attributes, [name](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

std::string_view NameOf(const Element& node) {
  const Attribute* name = node.Find("name");
  return name ? std::string_view(name->value) : std::string_view();
}

// Only the first `count` children are searched.
Element* FindChild(Element& parent, std::size_t count, const auto& matches) {
  const auto end = parent.children.begin() + static_cast<std::ptrdiff_t>(count);
  const auto found = std::find_if(parent.children.begin(), end, matches);
  return found == end ? nullptr : &*found;
}

// For "Panel/Title", finds Panel among the first count children of parent, then Title among all of
// Panel's. An empty name gives null, even if there is a nameless node.
Element* FindNode(Element& parent, std::size_t count, std::string_view path) {
  Element* node = &parent;
  for (std::string_view name : Split(path, '/')) {
    node =
        FindChild(*node, count, [name](const Element& e) { return IsNodeElement(e) && NameOf(e) == name; });
    if (!node || name.empty()) return nullptr;
    count = node->children.size();
  }
  return node;
}

// A field given again replaces the earlier one, whether as an attribute or as child elements.
void OverrideComponent(Element& component, Element& changes) {
  std::erase_if(component.children, [&](const Element& field) {
    return changes.Find(field.name) || std::ranges::count(changes.children, field.name, &Element::name) > 0;
  });
  for (const Attribute& attribute : changes.attributes) component.Set(attribute);
  for (Element& field : changes.children) component.children.push_back(std::move(field));
}

void Expand(Element& node, int depth);

void OverrideNode(Element& node, Element& changes, int depth) {
  for (const Attribute& attribute : changes.attributes) node.Set(attribute);
  // Taken before anything is appended, so that at this level a change matches inherited children
  // only, not one that an earlier change added.
  const std::size_t inherited = node.children.size();
  for (Element& change : changes.children) {
    if (!IsNodeElement(change)) {
      const auto isSameType = [&](const Element& e) { return e.name == change.name; };
      // The attribute is taken off in either case, so that it does not pass for a field. With
      // "true", the component is appended even if one of its type is inherited.
      Element* component =
          TakeAttribute(change, "add") == "true" ? nullptr : FindChild(node, inherited, isSameType);
      component ? OverrideComponent(*component, change) : node.children.push_back(std::move(change));
    } else if (Element* child = FindNode(node, inherited, NameOf(change)); !child) {
      Expand(change, depth);
      node.children.push_back(std::move(change));
    } else if (change.Find("use")) {
      // The replacement takes the child's plain name; with a path such as "Panel/Title" left in
      // place, Expand would fail.
      change.Set(*child->Find("name"));
      Expand(change, depth);
      *child = std::move(change);
    } else {
      // The name has served to find the child; left in, it could rename the child to a whole path.
      TakeAttribute(change, "name");
      OverrideNode(*child, change, depth);
    }
  }
}

void ExpandUse(Element& node, int depth) {
  const std::string path = TakeAttribute(node, "use");
  if (depth > kMaxUseDepth) node.Fail("templates use each other without end");
  const auto source = Assets::Get().LoadXml(std::string(path).append(Template::kExtension));
  if (!source || !IsNodeElement(*source)) node.Fail("there is no template " + path);

  const auto isField = [](const Attribute& a) { return std::ranges::count(kNodeFields, a.name) > 0; };
  // The attributes are split in two: with name and color given, color becomes an argument and name
  // stays behind as an override.
  std::vector<Attribute> arguments = node.attributes;
  std::erase_if(arguments, isField);
  std::erase_if(node.attributes, std::not_fn(isField));

  Element used = *source;
  ApplyParameters(used, arguments);
  // Only a default: a name on the using node replaces it in OverrideNode.
  used.Set({"name", path.substr(path.rfind('/') + 1), node.where});
  Expand(used, depth + 1);
  OverrideNode(used, node, depth);
  node = std::move(used);
}

void Expand(Element& node, int depth) {
  if (NameOf(node).find('/') != std::string_view::npos) node.Fail("no inherited node has this path");
  if (node.Find("use")) return ExpandUse(node, depth);
  for (Element& child : node.children) {
    if (IsNodeElement(child)) Expand(child, depth);
  }
}

}  // namespace

Element ExpandTemplate(Element root) {
  if (!IsNodeElement(root)) root.Fail("a template's top element is <Node>");
  ApplyParameters(root);
  Expand(root, 0);
  return root;
}

}  // namespace engine
