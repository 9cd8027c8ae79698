#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/field.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

// The component types that templates can name.
class ComponentTypes {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  static bool Register(std::string_view name, Factory factory);
  // Null for an unknown name.
  static std::unique_ptr<Component> Make(std::string_view name);

  template <class T>
  static std::unique_ptr<Component> New() {
    return std::make_unique<T>();
  }
};

}  // namespace engine

// Goes in a component's source file, inside its namespace: the type, its base class, then the fields
// that templates can set (the base's come with it). A private `fill_` is written `fill` in content.
//   DEFINE_COMPONENT(Image, Graphic, sprite, fill_);
// An abstract base has no such macro: it overrides ListFields with LIST_FIELDS(fields, a, b).
#define DEFINE_COMPONENT(Type, Base, ...)                                                           \
  void Type::ListFields(::engine::FieldList& fields) {                                              \
    Base::ListFields(fields);                                                                       \
    LIST_FIELDS(fields __VA_OPT__(, ) __VA_ARGS__);                                                 \
  }                                                                                                 \
  std::unique_ptr<::engine::Component> Type::MakeBlank() const { return std::make_unique<Type>(); } \
  static const bool k##Type##Registered =                                                           \
      ::engine::ComponentTypes::Register(Type::kTypeName, &::engine::ComponentTypes::New<Type>)

#define LIST_FIELDS(list, ...) ::engine::VisitEach(list, "" #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__)
