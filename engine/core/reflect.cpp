#include "engine/core/reflect.h"

#include "engine/core/strings.h"

namespace engine {

std::string_view PopFieldName(std::string_view& names) {
  size_t end = 0;
  for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
    if (names[end] == '(') ++depth;
    if (names[end] == ')') --depth;
  }
  std::string_view name = Trim(names.substr(0, end));
  names.remove_prefix(end == names.size() ? end : end + 1);
  // A rule's macro around the field: its first argument is the name.
  if (const size_t open = name.find('('); open != name.npos) {
    name.remove_prefix(open + 1);
    name = Trim(name.substr(0, name.find_first_of(",)")));
  }
  return name;
}

}  // namespace engine
