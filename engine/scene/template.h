#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/preparation.h"
#include "engine/scene/node.h"

namespace engine {

// A tree of nodes and components read from XML: a model, a layout, an effect or a scene.
// See docs/content.md for the format.
class Template : public std::enable_shared_from_this<Template> {
 public:
  static constexpr std::string_view kExtension = ".xml";
  static Asset<Template> FromFile(const AssetFile& file);
  // Starts the costliest parts of loading the template at `path` ahead, on other threads: the fields that
  // can be prepared (see FieldType). Nothing when it is loaded already or is broken; its load reports that.
  static Preparations Prepare(std::string_view path);

  // A live copy, named after the file + "(Clone)". Without a parent it joins the active scene.
  NodeRef Instantiate(NodeRef parent = {}) const;
  // The tree as written, to read only: it is in no scene and its components get no hooks.
  const Node& Root() const { return *root_; }

 private:
  static std::unique_ptr<Node> BuildNode(const Element& element, int parentLayer);
  static void ReadComponents(const Element& element, Node& node);
  static void PrepareFields(const Element& element, Preparations& preparations);

  std::unique_ptr<Node> root_;
};

}  // namespace engine
