#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/archive/archive_records.h"

namespace vantrobe {
class UIBase;
}

namespace tolvane {

enum class FunnelMoment {
  HomeOpened,
  BattleStarted,
  MonsterKilled,
  LevelWon,
  FreeBonusTaken,
  GrowthOpened,
  GunUpgradePressed,
};

// The novice guide: nine first-time moments, each bound to one player level and shown once. A check makes
// a guide pending, its delay brings up the guide screen, and the last highlighted press ends it.
// Also keeps the funnel, which reports a new player's first steps to analytics.
class GuideSystem : public Singleton<GuideSystem> {
 public:
  // After the record has been loaded: guides of earlier levels count as passed.
  void Init();
  void Tick();

  // Each makes its first eligible guide pending, unless one is pending or showing already.
  void CheckMain();
  void CheckBattle();
  void CheckSettlement();
  // Ends the guide that shows. Its record reaches storage with the next save.
  void NextStep();
  // Hands a press on the guide's hotspot on to the control beneath.
  void HandOn(const std::function<void()>& pass);
  // Forgets the pending guide, which the next check may try again. One that shows is left alone.
  void ResetTime();

  // Counts only if it is the funnel's next step, so each step is reported once and in order. It belongs to
  // the saved level, or to `level`: the result may have counted its level as passed already.
  void ReportMoment(FunnelMoment moment);
  void ReportMoment(FunnelMoment moment, int level);

  bool isPending() const { return phase_ == Phase::Pending; }
  bool isShowing() const { return phase_ == Phase::Showing; }
  // The guide that is pending or showing.
  EnumNoviceGuideID GuideType() const { return cur_guide_->id; }

 private:
  enum class Phase { Idle, Pending, Showing };

  // `screen` is the one whose moment it is; none for the weapons' guides, which wait for a battle.
  void TryInOrder(std::initializer_list<EnumNoviceGuideID> guides, const UIBase* screen);
  void Start(EnumNoviceGuideID id, const UIBase* screen);
  bool HasLostItsScreen() const;
  void PassLost();
  void AllPass();
  void DoGuide();
  void OpenGuideUI();
  void EventGuideStep(int level, int stepID);

  Phase phase_ = Phase::Idle;
  float delay_time_ = 0;  // seconds of game time
  std::shared_ptr<GuideData> cur_guide_;
  const UIBase* screen_ = nullptr;  // that the pending guide's first step is on
  bool is_handing_on_ = false;
};

}  // namespace tolvane
