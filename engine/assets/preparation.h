#pragma once

#include <memory>
#include <vector>

namespace engine {

// Costly work of reading content that has been started ahead on another thread, so that the frame which
// reads the content later only takes up the result. It is offered to reads for as long as it is held;
// a read that finds none does the work itself.
class Preparation {
 public:
  virtual ~Preparation() = default;
};

using Preparations = std::vector<std::shared_ptr<const Preparation>>;

}  // namespace engine
