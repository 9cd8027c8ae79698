#pragma once

#include <exception>
#include <string_view>

namespace engine {

void LogFailure(std::string_view what, const std::exception& error);

// Runs a callback so that its failure costs one log line instead of the frame. Every call from the
// engine into the game goes through here. Returns whether the callback finished.
template <class Callback>
bool Guard(std::string_view what, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    LogFailure(what, error);
    return false;
  }
}

}  // namespace engine
