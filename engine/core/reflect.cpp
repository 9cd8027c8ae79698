#include "engine/core/reflect.h"

#include "engine/core/strings.h"

namespace engine {

std::string_view PopFieldName(std::string_view& names) {
  const auto comma = names.find(',');
  const std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  return name;
}

}  // namespace engine
