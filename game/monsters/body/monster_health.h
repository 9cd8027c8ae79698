#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class Slider;
class UiGroup;
}  // namespace engine

namespace tolvane {

class Monster;

// The bar that floats over a monster for a moment after each hit, with its damage numbers and the mark
// that points out a danger. It sits in UI/Scenes/MonsterCanvas, below the monster's root.
class MonsterHealth : public Component {
  COMPONENT(MonsterHealth)

 public:
  // `Pos` is the node to follow.
  void Create(Monster& monster, NodeRef Pos);
  void Init();
  void Tick();
  // `showHp` is the share of health left. `ratio`, the hit's damage rate, picks the number's colour.
  void RefHp(float showHp, int damage, float ratio);
  void MarkIconAnim();

 private:
  void ReSize();
  void ShowHP();
  void ShowDamageAnim(int damage, float ratio);

  Monster* monster_ = nullptr;
  Handle<Slider> show_hp_;
  Handle<UiGroup> title_hp_;
  NodeRef show_damage_, hp_pos_, monster_pos_, mark_monster_;
  bool is_show_ = false;  // held visible
  float count_cd_ = 0;    // seconds left to hold it
};

}  // namespace tolvane
