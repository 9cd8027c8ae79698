#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Works out numbers joined by + - * / and brackets. None for anything else, or a result that is not finite.
std::optional<double> Evaluate(std::string_view expression);

}  // namespace engine
