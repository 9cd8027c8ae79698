/*
 * Turns a template file into a tree of nodes and components, and copies that tree on demand.
 * FromFile expands the XML, has BuildNode make the nodes and components with their links, then has
 * ReadComponents go over the same elements to fill in the fields. Instantiate deep-copies the
 * finished tree and hands the copy to Node::Adopt. Prepare stands beside this: it expands the same
 * XML early and collects preparations for single fields, without building a tree.
 */
#include "engine/scene/template.h"

#include "engine/assets/element_reader.h"
#include "engine/scene/define_component.h"
#include "engine/scene/template_expansion.h"
#include "engine/scene/tree_copy.h"

namespace engine {
namespace {

struct LayerName {
  int layer;
};

void ParseValue(std::string_view text, LayerName& name) {
  name.layer = LayerByName(text);
  if (name.layer < 0) throw BadValue(text, "a layer of Settings/Layers.txt");
}

}  // namespace

REGISTER_ASSET(Template);

Asset<Template> Template::FromFile(const AssetFile& file) {
  const Element top = ExpandTemplate(Element::Parse(file.bytes, file.name));
  auto result = std::make_shared<Template>();
  result->root_ = BuildNode(top, kDefaultLayer);
  // "UI/Shop" gives "Shop"; with no slash, rfind's npos plus one wraps to 0 and the whole path
  // becomes the name.
  result->root_->name = file.path.substr(file.path.rfind('/') + 1);
  // Fields come second, when every node and component that they can name exists.
  ReadComponents(top, *result->root_);
  return result;
}

std::unique_ptr<Node> Template::BuildNode(const Element& element, int parentLayer) {
  ElementReader reader(element);
  std::unique_ptr<Node> node(new Node(reader.Get<std::string>("name", "")));
  node->position_ = reader.Get("pos", Vec3());
  node->rotation_ = reader.Get("rot", Quat());
  node->scale_ = reader.Get("scale", Vec3(1));
  node->active_self_ = reader.Get("active", true);
  // A node without a layer attribute takes its parent's, so a layer set high up reaches down to
  // the next node that sets its own.
  node->layer = reader.Get("layer", LayerName{parentLayer}).layer;
  node->tag = reader.Get<std::string>("tag", "");
  reader.RejectUnread();

  for (const Element& child : element.children) {
    if (IsNodeElement(child)) {
      node->children_.emplace_back(BuildNode(child, node->layer))->parent_ = node.get();
    } else if (auto component = ComponentTypes::Make(child.name)) {
      node->components_.emplace_back(std::move(component))->node_ = node.get();
    } else {
      child.Fail("no component type has this name");
    }
  }
  return node;
}

// The two iterators advance with the child elements, in the order in which BuildNode made the
// objects. Both methods must therefore tell nodes from components in the same way, or fields would
// land in the wrong component.
void Template::ReadComponents(const Element& element, Node& node) {
  auto childNode = node.children_.begin();
  auto component = node.components_.begin();
  for (const Element& child : element.children) {
    if (IsNodeElement(child)) {
      ReadComponents(child, **childNode++);
      continue;
    }
    FieldList fields;
    (*component)->ListFields(fields);
    fields("enabled", (*component++)->enabled_);
    fields.Read(child, &node);
  }
}

Preparations Template::Prepare(std::string_view path) {
  Preparations preparations;
  if (Assets::IsLoaded<Template>(path)) return preparations;
  try {
    const auto source = Assets::Get().LoadXml(std::string(path).append(kExtension));
    if (source) PrepareFields(ExpandTemplate(*source), preparations);
  } catch (const std::exception&) {
    // The load itself reports a mistake, and does without what could not be started.
  }
  return preparations;
}

void Template::PrepareFields(const Element& element, Preparations& preparations) {
  for (const Element& child : element.children) {
    if (IsNodeElement(child)) {
      PrepareFields(child, preparations);
      continue;
    }
    // A throwaway component that belongs to no node, made only to learn which fields its type has.
    const auto component = ComponentTypes::Make(child.name);
    if (!component) continue;
    FieldList fields;
    component->ListFields(fields);
    for (const Element& value : child.children) {
      const Field* field = fields.Find(value.name);
      if (!field || !field->type->prepareElement) continue;
      if (auto preparation = field->type->prepareElement(value))
        preparations.push_back(std::move(preparation));
    }
  }
}

NodeRef Template::Instantiate(NodeRef parent) const {
  auto copy = TreeCopy::Of(*root_);
  copy->name += "(Clone)";
  copy->source_ = shared_from_this();
  return Node::Adopt(std::move(copy), parent);
}

}  // namespace engine
