#pragma once

#include <string>

#include "engine/core/random.h"

namespace stress {

// The text with a few slips of the kinds that an editor, a disk or a hostile sender makes. Most of them
// keep the text's shape, so that it gets past the first check of whoever reads it.
std::string Mutate(std::string text, engine::RandomStream& random);

// A random element of a list that is not empty.
const auto& Pick(const auto& list, engine::RandomStream& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace stress
