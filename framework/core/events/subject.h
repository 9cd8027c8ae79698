#pragma once

#include <memory>
#include <vector>

namespace vantrobe {

class ISubject;

class IObserver {
 public:
  IObserver() = default;
  // A copy is a new observer that no subject knows yet.
  IObserver(const IObserver&) {}
  IObserver& operator=(const IObserver&) { return *this; }
  virtual ~IObserver() = default;

  virtual void Receive(ISubject& subject, int code) = 0;

 private:
  friend class Subject;
  // Subjects hold this weakly, so an observer that dies without removing itself is just forgotten.
  std::shared_ptr<IObserver*> link_ = std::make_shared<IObserver*>(this);
};

class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual void AddObserver(IObserver* ob) = 0;
  virtual void RemoveObserver(IObserver* ob) = 0;
  virtual void Notify(int code) = 0;
};

// A plain observer list. Notify walks the live list by index: an observer added meanwhile is reached, and
// an observer that removes itself makes the walk skip the next one.
class Subject : public ISubject {
 public:
  void AddObserver(IObserver* ob) override;
  // Removes the first occurrence.
  void RemoveObserver(IObserver* ob) override;
  void Notify(int code) override;

 private:
  std::vector<std::weak_ptr<IObserver*>> observers_;
};

}  // namespace vantrobe
