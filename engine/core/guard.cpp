/*
 * Logs a caught exception as one error line: what failed, then why.
 */
#include "engine/core/guard.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace engine {

void LogFailure(std::string_view what, const std::exception& error) {
  Log::Error(fmt::format("{} failed: {}", what, error.what()));
}

}  // namespace engine
