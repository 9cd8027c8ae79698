#pragma once

#include <functional>
#include <string_view>

#include "game/base.h"
#include "game/screens/widgets/fading_tip.h"

namespace tolvane {

class GunBase;
enum class EnumGunType;
enum class EnumTalentType;

// Charging; charged and waiting for a reload; acting.
enum class EnumTalentState { BaseState, ReloadState, ActivateState };

// Base of the HUD's widgets for talents that charge up and are set off by a reload. A widget only reads
// its gun's action, and hears that action's events whether it is shown or not. A press describes the talent.
class TalentTriggerUIComp {
 public:
  TalentTriggerUIComp(const TalentTriggerUIComp&) = delete;
  TalentTriggerUIComp& operator=(const TalentTriggerUIComp&) = delete;
  virtual ~TalentTriggerUIComp() = default;

  // `obj` is a button with a UIAnimPlayer, "Tips", "EffectRoot" and "ProgressTxt".
  void Create(NodeRef obj);
  // The equipped gun of the widget's type has the talent.
  bool HasTalentShow() const;
  void Show();
  // `onComplete` may be empty. It runs once the widget is off the screen, or at once if it was not open.
  void Close(std::function<void()> onComplete);

  EnumGunType gunType() const { return gun_type_; }

 protected:
  using enum EnumTalentState;

  TalentTriggerUIComp(EnumGunType gunType, EnumTalentType talentType)
      : gun_type_(gunType), talent_type_(talentType) {}

  virtual bool HasTalent(const GunBase& gun) const = 0;
  virtual void OnCreate() = 0;
  virtual void OnOpen(const GunBase& gunInHand) = 0;

  void SetShown(std::string_view path, bool isShown) const;
  // Fills the image at `path`, and writes "cur/max".
  void ShowCount(std::string_view path, int cur, int max) const;
  // The widget's glow, and the mark on the HUD's reload button.
  void ShowCharged(bool isCharged) const;
  static void PlayChargedSound();

  NodeRef root_;

 private:
  void OnHide();
  void OnClick();

  EnumGunType gun_type_;
  EnumTalentType talent_type_;
  FadingTip item_tips_;
  NodeRef full_effect_;
  std::function<void()> on_close_complete_cb_;
  bool is_open_ = false, is_closing_complete_ = true;
};

}  // namespace tolvane
