#pragma once

#include "engine/scene/component.h"
#include "framework/core/events/subject.h"
#include "game/base.h"

namespace tolvane {

// Base of the components that show something in the active language. Nothing is shown before the
// component starts; a change that has to wait is shown when the node is next enabled.
class LocalComponent : public Component, public IObserver {
 public:
  void ListFields(FieldList& fields) override;
  void Receive(ISubject&, int) override { Refresh(); }

  bool isChangeImmediately = true;

 protected:
  void Refresh();

 private:
  virtual void Show() = 0;
  // Whether a change is shown at once even without `isChangeImmediately`.
  virtual bool IsUrgent() const { return false; }

  void OnEnabled() override { ShowIfDirty(); }
  void OnStart() override;
  void OnDestroyed() override;
  void ShowIfDirty();

  bool is_started_ = false;
  bool is_dirty_ = true;
};

}  // namespace tolvane
