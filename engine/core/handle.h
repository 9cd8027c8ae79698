#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Thrown on use of an empty handle, or one whose object has been destroyed.
class StaleHandle : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The type's name as it is written in code, for messages.
std::string ReadableName(const std::type_info& type);

// Base of everything that is reached through a Handle. Each object holds a slot of one table; the
// slot's generation moves on when the object goes, which turns every handle to it stale.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // For the object's owner: turns the handles stale ahead of the destructor.
  void Retire();

 protected:
  Object();

 private:
  template <class>
  friend class Handle;

  struct Slot {
    Object* object;
    std::uint32_t generation;
  };
  struct Id {
    std::uint32_t slot = 0;  // slot 0 is never handed out
    std::uint32_t generation = 0;
  };

  static Object* Resolve(Id id) {
    return id.slot != 0 && slots_[id.slot].generation == id.generation ? slots_[id.slot].object : nullptr;
  }
  [[noreturn]] static void ThrowStale(const std::type_info& type, bool wasSet);

  struct Table;
  static Table& GetTable();

  static Slot* slots_;  // the table's first slot, kept here so that Resolve is inline
  Id id_;
};

// A checked, non-owning reference. It tests false once its object is destroyed and throws StaleHandle
// when used. Copy it freely, into callbacks above all. T may be incomplete until the handle is used.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object) id_ = static_cast<const Object*>(object)->id_;
  }
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other) : id_(other.id_) {}

  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }
  // Null when stale. For use on the spot only: keep the handle, never the pointer.
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) Object::ThrowStale(typeid(T), id_.slot != 0);
    return object;
  }

  // Empty unless the object is a `Derived`.
  template <class Derived>
  Handle<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  // Stale handles equal the empty one.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Target() == b.Target(); }

 private:
  template <class>
  friend class Handle;
  const Object* Target() const { return Object::Resolve(id_); }

  Object::Id id_;
};

template <class T>
Handle(T*) -> Handle<T>;

class Node;
class Component;
using NodeRef = Handle<Node>;

}  // namespace engine
