#pragma once

// Reflected fields with their types erased: what reads templates, copies components and lets clips
// find what they animate. Include this where DEFINE_COMPONENT or ReadFields is used.
//
// A field is written as an attribute when its type has a ParseValue, or is a node or component
// reference (a path from the component's node: "Body/Head", "../Label", "."). It is written as a child
// element named after the field when it is a FIELDS struct, a vector of them (one element each) or an
// XML asset given inline.

#include <concepts>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/element.h"
#include "engine/assets/preparation.h"
#include "engine/assets/text_value.h"
#include "engine/core/handle.h"

namespace engine {

// Maps the objects of a copied tree to their copies, and any other object to itself.
class Remap {
 public:
  virtual Object* operator()(Object* original) const = 0;

 protected:
  ~Remap() = default;
};

struct FieldType {
  const std::type_info& type;
  // `owner` is where paths start. Either reader is null when the type cannot be written that way.
  void (*readText)(void* field, std::string_view text, Node* owner);
  void (*readElement)(void* field, const Element& element, Node* owner);
  void (*copy)(void* to, void* from, const Remap& remap);
  // Starts the costly part of reading an element on another thread (see Preparation). Null for the types
  // that have none, and it may also return null.
  std::shared_ptr<const Preparation> (*prepareElement)(const Element& element) = nullptr;
};

struct Field {
  std::string_view name;
  void* address;
  const FieldType* type;

  // Null when the field has another type.
  template <class T>
  T* As() const {
    return type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

struct FieldList {
  template <class T>
  void operator()(std::string_view name, T& field);
  const Field* Find(std::string_view name) const;

  // Throws ContentError for an attribute or child element that is no field, or a value that does not fit.
  void Read(const Element& element, Node* owner) const;
  void CopyFrom(const FieldList& source, const Remap& remap) const;

  std::vector<Field> fields;
};

template <Reflected T>
FieldList FieldsOf(T& value) {
  FieldList list;
  value.VisitFields(list);
  return list;
}

// Fills a FIELDS struct from an element.
template <Reflected T>
void ReadFields(const Element& element, T& value) {
  FieldsOf(value).Read(element, nullptr);
}

namespace detail {

// The node at `path`, or the first of its components that `accepts`. Throws BadValue.
Object* ResolveReference(Node* owner, std::string_view path, bool (*accepts)(Object*));

template <class T>
struct FieldTraits {
  static void ReadText(T& field, std::string_view text, Node*) requires TextValue<T> {
    ParseValue(text, field);
  }
  static void Copy(T& to, T& from, const Remap&) { to = from; }
};

template <Reflected T>
struct FieldTraits<T> {
  static void ReadText(T& field, std::string_view text, Node*) requires TextValue<T> {
    ParseValue(text, field);
  }
  static void ReadElement(T& field, const Element& element, Node* owner) {
    FieldsOf(field).Read(element, owner);
  }
  static void Copy(T& to, T& from, const Remap& remap) { FieldsOf(to).CopyFrom(FieldsOf(from), remap); }
};

// An XML asset whose reading from an element can be started ahead.
template <class T>
concept PreparedAsset = XmlAsset<T> && requires(const Element& element) {
  { T::Prepare(element) } -> std::convertible_to<std::shared_ptr<const Preparation>>;
};

template <XmlAsset T>
struct FieldTraits<std::shared_ptr<const T>> {
  static void ReadText(Asset<T>& field, std::string_view text, Node*) { ParseValue(text, field); }
  static void ReadElement(Asset<T>& field, const Element& element, Node*) { field = T::FromElement(element); }
  static std::shared_ptr<const Preparation> PrepareElement(const Element& element) requires PreparedAsset<T> {
    return T::Prepare(element);
  }
  static void Copy(Asset<T>& to, Asset<T>& from, const Remap&) { to = from; }
};

template <class... Args>
struct FieldTraits<Signal<Args...>> {
  static void ReadText(Signal<Args...>& field, std::string_view text, Node*) { ParseValue(text, field); }
  static void Copy(Signal<Args...>& to, Signal<Args...>& from, const Remap&) { to.bound = from.bound; }
};

template <class T>
struct FieldTraits<Handle<T>> {
  static void ReadText(Handle<T>& field, std::string_view text, Node* owner) {
    const auto accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
    field = static_cast<T*>(ResolveReference(owner, text, accepts));
  }
  static void Copy(Handle<T>& to, Handle<T>& from, const Remap& remap) {
    to = static_cast<T*>(remap(from.Get()));
  }
};

template <class T>
concept ReadsText = requires(T& field) {
  FieldTraits<T>::ReadText(field, "", nullptr);
};
template <class T>
concept ReadsElement = requires(T& field, const Element& element) {
  FieldTraits<T>::ReadElement(field, element, nullptr);
};
template <class T>
concept PreparesElement = requires(const Element& element) {
  FieldTraits<T>::PrepareElement(element);
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void ReadText(std::vector<T>& field, std::string_view text, Node* owner) requires ReadsText<T> {
    if constexpr (TextValue<T>) {
      ParseValue(text, field);
    } else {
      field.clear();
      for (auto item : SplitList(text, false)) FieldTraits<T>::ReadText(field.emplace_back(), item, owner);
    }
  }
  static void ReadElement(std::vector<T>& field, const Element& element,
                          Node* owner) requires ReadsElement<T> {
    FieldTraits<T>::ReadElement(field.emplace_back(), element, owner);
  }
  static void Copy(std::vector<T>& to, std::vector<T>& from, const Remap& remap) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], remap);
  }
};

template <class T>
FieldType DescribeField() {
  using Traits = FieldTraits<T>;
  static_assert(ReadsText<T> || ReadsElement<T>,
                "content cannot hold this type: give it a ParseValue or FIELDS");
  FieldType type{typeid(T), nullptr, nullptr, [](void* to, void* from, const Remap& remap) {
                   Traits::Copy(*static_cast<T*>(to), *static_cast<T*>(from), remap);
                 }};
  if constexpr (ReadsText<T>) {
    type.readText = [](void* field, std::string_view text, Node* owner) {
      Traits::ReadText(*static_cast<T*>(field), text, owner);
    };
  }
  if constexpr (ReadsElement<T>) {
    type.readElement = [](void* field, const Element& element, Node* owner) {
      Traits::ReadElement(*static_cast<T*>(field), element, owner);
    };
  }
  if constexpr (PreparesElement<T>) type.prepareElement = &Traits::PrepareElement;
  return type;
}

}  // namespace detail

template <class T>
void FieldList::operator()(std::string_view name, T& field) {
  static const FieldType kType = detail::DescribeField<T>();
  fields.push_back({name, &field, &kType});
}

}  // namespace engine
