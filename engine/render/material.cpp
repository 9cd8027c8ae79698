/*
 * Builds materials from elements and keeps their parameters in a short list that is searched by
 * name. Attributes that start with an underscore become parameters. Users hold materials as const,
 * so a change goes through OwnCopy or Shared, which return one that can be written to.
 */
#include "engine/render/material.h"

#include "engine/assets/element_reader.h"

namespace engine {

REGISTER_ASSET(Material);

Asset<Material> Material::FromElement(const Element& element) {
  auto material = std::make_shared<Material>();
  ElementReader reader(element);
  material->name = element.where.file ? *element.where.file : "";
  material->look = reader.Get("look", Look::Plain);
  material->color = reader.Get("color", Color{});
  material->textureOffset = reader.Get("textureOffset", Vec2(0));
  for (const Attribute& attribute : reader.Unread()) {
    if (attribute.name.starts_with('_'))
      material->SetVector(attribute.name, reader.Get(attribute.name, Vec4(0)));
  }
  reader.RejectUnread();
  return material;
}

std::shared_ptr<Material> Material::OwnCopy(Asset<Material>& slot) {
  // Whoever else holds the old material keeps it unchanged.
  auto copy = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
  slot = copy;
  return copy;
}

std::shared_ptr<Material> Material::Shared(const Asset<Material>& material) {
  // This only casts the const away; nothing is copied.
  return std::const_pointer_cast<Material>(material);
}

Vec4 Material::GetVector(std::string_view parameter) const {
  for (const auto& [key, value] : parameters_) {
    if (key == parameter) return value;
  }
  return Vec4(0);
}

void Material::SetVector(std::string_view parameter, const Vec4& value) {
  // Overwriting a known name keeps names unique, so GetVector can stop at its first match.
  for (auto& [key, stored] : parameters_) {
    if (key == parameter) {
      stored = value;
      return;
    }
  }
  parameters_.emplace_back(parameter, value);
}

}  // namespace engine
