/*
 * Looks up attributes by name and records which were asked for, so that a format can reject the
 * rest once it has read all it knows.
 */
#include "engine/assets/element_reader.h"

#include <fmt/core.h>

namespace engine {

void ElementReader::Read(std::string_view name, const std::function<void(std::string_view)>& parse) {
  const Attribute* attribute = element_.Find(name);
  if (!attribute) return;
  // The flags are matched by position, so the element's attributes must not change while a reader
  // is in use.
  was_read_[attribute - element_.attributes.data()] = true;
  ParseAttribute(element_, *attribute, parse);
}

std::vector<Attribute> ElementReader::Unread() const {
  std::vector<Attribute> unread;
  for (std::size_t i = 0; i < was_read_.size(); ++i) {
    if (!was_read_[i]) unread.push_back(element_.attributes[i]);
  }
  return unread;
}

void ElementReader::RejectUnread() const {
  for (const Attribute& attribute : Unread()) {
    throw ContentError(attribute.where, fmt::format("<{}> has no field '{}'", element_.name, attribute.name));
  }
}

}  // namespace engine
