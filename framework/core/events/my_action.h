#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/events/delegate.h"

// The callback of the event buses: a list of calls that can be combined with += and taken apart with -=.
// Calls made from the same object and method, or the same function, are equal; a lambda equals only the
// copies of the MyAction that it was put into.
template <class... Args>
class MyAction {
 public:
  MyAction() = default;

  template <class F>
  requires(!std::is_same_v<F, MyAction> && std::is_invocable_v<F&, const Args&...>) MyAction(F function) {
    if constexpr (std::is_constructible_v<bool, F> && !std::is_empty_v<F>) {
      if (!function) return;
    }
    std::string operation;
    if constexpr (std::is_pointer_v<F>) operation = BytesOf(function);
    Bind(std::move(function), nullptr, std::move(operation));
  }

  template <class Target, class Method>
  MyAction(Target* target, Method method) {
    Bind([target, method](const Args&... args) { (target->*method)(args...); }, target, BytesOf(method));
  }

  explicit operator bool() const { return static_cast<bool>(delegate_); }
  const vantrobe::Delegate& delegate() const { return delegate_; }

  void operator+=(const MyAction& other) { delegate_ = delegate_.Combine(other.delegate_); }
  void operator-=(const MyAction& other) { delegate_ = delegate_.Remove(other.delegate_); }

  // Does nothing when empty.
  void operator()(const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    delegate_.Invoke(typeid(void(Args...)), arguments);
  }

 private:
  template <class Pointer>
  static std::string BytesOf(const Pointer& pointer) {
    return {reinterpret_cast<const char*>(&pointer), sizeof pointer};
  }

  template <class F, size_t... I>
  static void Unpack(F& function, [[maybe_unused]] vantrobe::Delegate::Arguments arguments,
                     std::index_sequence<I...>) {
    function(*static_cast<const Args*>(arguments[I])...);
  }

  template <class F>
  void Bind(F function, const void* target, std::string operation) {
    auto invoke = [function = std::move(function)](vantrobe::Delegate::Arguments arguments) mutable {
      Unpack(function, arguments, std::index_sequence_for<Args...>());
    };
    delegate_ = {typeid(void(Args...)), {std::move(invoke), target, std::move(operation)}};
  }

  vantrobe::Delegate delegate_;
};

namespace vantrobe {

// The type under which an argument travels: its plain type, with every kind of text as std::string.
template <class T>
using EventArgument = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string,
                                         std::remove_cvref_t<T>>;

template <class Result, class... Args>
MyAction<EventArgument<Args>...> ActionTypeOf(const std::function<Result(Args...)>&);

// The MyAction that fits a lambda, a function, or an object and one of its methods.
template <class F>
auto MakeAction(F function) {
  return decltype(ActionTypeOf(std::function(function)))(std::move(function));
}
template <class... Args>
MyAction<Args...> MakeAction(MyAction<Args...> action) {
  return action;
}
template <class Target, class Owner, class Result, class... Args>
MyAction<EventArgument<Args>...> MakeAction(Target* target, Result (Owner::*method)(Args...)) {
  return {target, method};
}

}  // namespace vantrobe
