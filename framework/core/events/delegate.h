#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace vantrobe {

// A callback value whose argument types are known only at run time: an ordered list of calls. It never
// changes once made, so a copy is a free snapshot. MyAction is its typed face.
class Delegate {
 public:
  // The addresses of the arguments, which have the types of the signature.
  using Arguments = const void* const*;

  struct Call {
    std::function<void(Arguments)> invoke;
    const void* target = nullptr;
    // The bytes of the function or method pointer. Empty for a lambda, which equals only itself.
    std::string operation;
  };

  Delegate() = default;
  Delegate(const std::type_info& signature, Call call);

  explicit operator bool() const { return calls_ != nullptr; }
  int CountCalls() const { return calls_ ? static_cast<int>(calls_->size()) : 0; }
  // Of a value that is not empty.
  const std::type_info& signature() const { return *signature_; }

  // This value's calls, then those of `other`, which must have the same signature.
  Delegate Combine(const Delegate& other) const;
  // This value without the last run of calls that equals those of `other`.
  Delegate Remove(const Delegate& other) const;

  // Makes the calls in order. Throws, calling nothing, when `signature` is not this value's.
  void Invoke(const std::type_info& signature, Arguments arguments) const;

 private:
  using Calls = std::vector<std::shared_ptr<const Call>>;

  Delegate(const std::type_info& signature, Calls calls);

  const std::type_info* signature_ = nullptr;
  std::shared_ptr<const Calls> calls_;
};

}  // namespace vantrobe
