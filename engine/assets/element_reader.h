#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/assets/text_value.h"

namespace engine {

// Reads an element's attributes one by one, for formats that are not a plain FIELDS struct.
// Every mistake is thrown as a ContentError with its file, line and field.
class ElementReader {
 public:
  explicit ElementReader(const Element& element) : element_(element), was_read_(element.attributes.size()) {}

  template <class T>
  T Get(std::string_view name, T fallback) {
    Read(name, [&](std::string_view text) { ParseValue(text, fallback); });
    return fallback;
  }
  template <class T>
  T Need(std::string_view name) {
    if (!element_.Find(name)) element_.Fail(std::string("'").append(name) + "' is missing");
    return Get(name, T{});
  }

  // The attributes that nobody has asked for.
  std::vector<Attribute> Unread() const;
  // Reports the first of those, which is usually a typing slip.
  void RejectUnread() const;

 private:
  void Read(std::string_view name, const std::function<void(std::string_view)>& parse);

  const Element& element_;
  std::vector<bool> was_read_;
};

}  // namespace engine
