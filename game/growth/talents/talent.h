#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/base.h"
#include "game/core/config/rows/talent_config.h"
#include "game/core/config/rows/talent_level_config.h"

namespace tolvane {

struct ArchiveTalent;
class GunBase;

// One talent's level and lock, and its hold on the guns of its type. The kinds in talent_kinds.cpp give it
// an effect. A trial shows it unlocked and at its highest level without touching the save record.
class Talent {
 public:
  // Throws when the talent has no level rows.
  explicit Talent(const TalentConfig& config);
  virtual ~Talent() = default;

  // 1 while locked.
  int level() const { return level_config_->Level; }
  bool isUnlocked() const { return data_ || is_mod_; }
  int configId() const { return config_.ID; }
  const TalentConfig& config() const { return config_; }
  const TalentLevelConfig& levelConfig() const { return *level_config_; }
  // Null when there is no such row.
  static const TalentLevelConfig* GetTalentLevelConfig(int talentId, int level);

  // Both save. The rules and the price are the caller's business.
  void Unlock();
  void Upgrade();
  void TrialBegin();
  void TrialEnd();

  // The gun must outlive the talent.
  void AddAffectGun(GunBase& gun);
  void RemoveAffectGun(GunBase& gun);

 protected:
  // The level has changed.
  virtual void OnUpgrade() {}
  virtual void AddTalentEffect(GunBase&) {}
  virtual void RemoveTalentEffect(GunBase&) {}
  void ActionForEachGun(const std::function<void(GunBase&)>& action) const;

 private:
  void InitByArchive();
  void SetLevel(int level);
  void AnalyzeEvent() const;

  const TalentConfig& config_;
  std::vector<GunBase*> active_guns_;  // those of its type that exist
  const TalentLevelConfig* level_config_ = nullptr;
  std::shared_ptr<ArchiveTalent> data_;  // none while locked
  bool is_mod_ = false;                  // a trial is running
};

}  // namespace tolvane
