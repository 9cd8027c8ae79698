#pragma once

#include "framework/core/util/ordered_map.h"
#include "game/base.h"

namespace tolvane {

class GunBase;

// What one talent does on one gun. Every gun has one of each kind, idle until the talent switches it on.
class GunAction {
 public:
  explicit GunAction(GunBase& gun) : gun_(gun) {}
  GunAction(const GunAction&) = delete;
  GunAction& operator=(const GunAction&) = delete;
  virtual ~GunAction() = default;

  bool enable() const { return enable_; }
  void SetEnable(bool enable);
  // Takes the EffectParams of the talent's level.
  virtual void SetParams(const ParamMap& paramMap) = 0;

 protected:
  virtual void OnSwitched() {}
  // Reads "ActiveEffectID". An effect that is showing is replaced by the new one.
  void ReadActiveEffect(const ParamMap& paramMap);
  void ShowActiveEffect(bool isShown);

  GunBase& gun_;

 private:
  bool enable_ = false, is_effect_shown_ = false;
  int active_effect_id_ = 0;
};

}  // namespace tolvane
