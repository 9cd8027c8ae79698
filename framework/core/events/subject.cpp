/*
 * Keeps observers as weak links and passes each notification to those still alive.
 */
#include "framework/core/events/subject.h"

#include <algorithm>

namespace vantrobe {

void Subject::AddObserver(IObserver* ob) {
  if (ob) observers_.push_back(ob->link_);
}

void Subject::RemoveObserver(IObserver* ob) {
  const auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [ob](const auto& link) { return ob && link.lock() == ob->link_; });
  if (found != observers_.end()) observers_.erase(found);
}

void Subject::Notify(int code) {
  // Dead links are dropped before the walk, as erasing during it would shift the indices.
  std::erase_if(observers_, [](const auto& link) { return link.expired(); });
  for (size_t i = 0; i < observers_.size(); ++i) {
    // An earlier observer may have destroyed this one, so the link is tested again.
    IObserver* const observer = observers_[i].expired() ? nullptr : *observers_[i].lock();
    if (observer) observer->Receive(*this, code);
  }
}

}  // namespace vantrobe
