#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {

// Runs `task` on a thread of its own. When the system cannot start one, gives an invalid future instead, and
// the caller does the work on its own thread: a lack of threads may cost time, never what is drawn.
template <class Task>
std::future<std::invoke_result_t<Task&>> StartThread(Task task) {
  try {
    return std::async(std::launch::async, std::move(task));
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace engine
