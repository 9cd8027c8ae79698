#pragma once

#include <functional>
#include <vector>

#include "engine/motion/timer.h"
#include "game/base.h"
#include "game/screens/widgets/fading_tip.h"

namespace tolvane {

class Talent;
enum class EnumGunType;

struct TrialMaxTalent {
  static constexpr int OpenLevel = 6;
  static constexpr int kWaves = 3;  // one for each gun type
};

// The talent trial. Before each of its level's first three waves, one gun type's talents are raised to
// their highest level, and this popup shows them and holds the wave until its button is pressed.
class TrialTalentPanel {
 public:
  void Create(NodeRef root);
  // `wave` counts from 1. From the fourth on it only calls OnTrial; on any other level it does nothing.
  void Open(int wave);
  // Takes down a trial that a battle has left waiting or showing, without starting its wave.
  void Cancel();

  static EnumGunType SwitchWaveToGunType(int wave);

  // Lets the held wave go on. Set it before each Open.
  std::function<void()> OnTrial;

 private:
  void CreateTalentItem();
  void SetPanel();
  void FillEntries(EnumGunType type);
  void SetData(NodeRef entry, const Talent& talent);
  void OnShowTips(NodeRef entry, const Talent& talent);
  void OnClickBtn();
  void OnClosePanel();

  NodeRef trial_talent_panel_;
  std::vector<NodeRef> attribute_list_, function_list_;
  FadingTip item_tips_;
  Timer show_timer_;
  int monster_wave_ = 0;
};

}  // namespace tolvane
