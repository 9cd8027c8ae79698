#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/element.h"

namespace engine::meshing {

// One line of mesh text, with the block in braces that follows it. Its values are still unread.
struct Statement {
  // Null when it is not given.
  const std::string* Option(std::string_view name) const;

  SourceLine where;
  std::string keyword;
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> options;  // name=value
  std::vector<Statement> body;
};

// Throws ContentError.
std::vector<Statement> ParseStatements(std::string_view text, const SourceLine& start);

}  // namespace engine::meshing
