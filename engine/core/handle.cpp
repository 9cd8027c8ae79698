/*
 * Keeps the table that tells live handles from stale ones. Construction takes a free slot;
 * retirement empties it, raises its generation and offers it for reuse, so old handles no longer
 * match.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

struct Object::Table {
  std::vector<Slot> slots = {Slot{}};
  std::vector<std::uint32_t> free;
};

Object::Slot* Object::slots_ = nullptr;

// Never destroyed: handles in single instances are still tested at exit.
Object::Table& Object::GetTable() {
  static auto* table = new Table;
  return *table;
}

Object::Object() {
  Table& table = GetTable();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.push_back({});
    // Growing the vector may move its slots, so the pointer that Resolve reads must follow.
    slots_ = table.slots.data();
  }
  id_.slot = table.free.back();
  table.free.pop_back();
  slots_[id_.slot].object = this;
  id_.generation = slots_[id_.slot].generation;
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // The destructor calls Retire again after an owner has; by then id_ no longer resolves, so the
  // slot is not freed twice.
  if (!Resolve(id_)) return;
  slots_[id_.slot] = {nullptr, id_.generation + 1};
  GetTable().free.push_back(id_.slot);
}

void Object::ThrowStale(const std::type_info& type, bool wasSet) {
  throw StaleHandle(fmt::format("use of {} {}", wasSet ? "a destroyed" : "a missing", ReadableName(type)));
}

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
