/*
 * Builds and runs immutable call lists. Combining and removing copy the list of shared call
 * pointers, edit the copy and wrap it in a new value, so values already handed out keep their
 * calls. The recorded signature guards the untyped argument pointers, since a mismatched
 * invocation throws before any call runs.
 */
#include "framework/core/events/delegate.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/handle.h"

namespace vantrobe {
namespace {

using CallPtr = std::shared_ptr<const Delegate::Call>;

// The same shared call is equal even for a lambda; calls built separately need a non-empty
// operation and the same target.
bool IsSameCall(const CallPtr& a, const CallPtr& b) {
  return a == b || (!a->operation.empty() && a->operation == b->operation && a->target == b->target);
}

void RequireSignature(const std::type_info& expected, const std::type_info& given) {
  if (expected == given) return;
  throw std::invalid_argument(engine::ReadableName(given) + " does not fit callbacks of type " +
                              engine::ReadableName(expected));
}

}  // namespace

Delegate::Delegate(const std::type_info& signature, Call call)
    : Delegate(signature, Calls{std::make_shared<const Call>(std::move(call))}) {}

// An empty list is stored as null, which operator bool tests, so removing the last call gives an
// empty value.
Delegate::Delegate(const std::type_info& signature, Calls calls)
    : signature_(&signature),
      calls_(calls.empty() ? nullptr : std::make_shared<const Calls>(std::move(calls))) {}

Delegate Delegate::Combine(const Delegate& other) const {
  if (!*this) return other;
  if (!other) return *this;
  RequireSignature(*signature_, *other.signature_);
  Calls calls = *calls_;
  calls.insert(calls.end(), other.calls_->begin(), other.calls_->end());
  return {*signature_, std::move(calls)};
}

Delegate Delegate::Remove(const Delegate& other) const {
  if (!*this || !other || *signature_ != *other.signature_) return *this;
  Calls calls = *calls_;
  // The run must match without gaps: taking B, C from A, B, C, B, C leaves A, B, C, while taking
  // A, C from A, B, C changes nothing.
  const auto run =
      std::find_end(calls.begin(), calls.end(), other.calls_->begin(), other.calls_->end(), IsSameCall);
  if (run == calls.end()) return *this;
  calls.erase(run, run + std::ssize(*other.calls_));
  return {*signature_, std::move(calls)};
}

void Delegate::Invoke(const std::type_info& signature, Arguments arguments) const {
  // A call may replace or destroy this value.
  const std::shared_ptr<const Calls> calls = calls_;
  if (!calls) return;
  RequireSignature(*signature_, signature);
  for (const CallPtr& call : *calls) call->invoke(arguments);
}

}  // namespace vantrobe
