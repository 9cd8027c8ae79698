#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrobe {

// A small map with text keys that iterates in the order of insertion. Look-ups are linear, and adding an
// entry may move the others.
template <class Value>
class OrderedMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // Throws when the key is already there.
  void Add(std::string_view key, Value value) {
    if (contains(key)) throw std::invalid_argument("duplicate key \"" + std::string(key) + '"');
    entries_.emplace_back(key, std::move(value));
  }

  // None when absent.
  const Value* Find(std::string_view key) const {
    for (const value_type& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  // Throws when absent.
  const Value& at(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("missing key \"" + std::string(key) + '"');
  }

  // Adds the key when absent.
  Value& operator[](std::string_view key) {
    if (const Value* value = Find(key)) return const_cast<Value&>(*value);
    return entries_.emplace_back(key, Value()).second;
  }

  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

// The value of a map cell such as "Radius=3,Damage=15%".
using ParamMap = OrderedMap<std::string>;

}  // namespace vantrobe
