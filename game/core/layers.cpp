/*
 * Turns layer names into numbers and masks at each call, keeping nothing between calls.
 */
#include "game/core/layers.h"

namespace tolvane::Layers {

int defaultLayer() { return LayerByName("Default"); }
int bornMonsterLayer() { return LayerByName("BornMonster"); }
int rigMonsterLayer() { return LayerByName("MonsterRig"); }
int deadMonsterLayer() { return LayerByName("DeadMonster"); }
int rottingMonsterLayer() { return LayerByName("RottingMonster"); }
int blowAwayMonsterLayer() { return LayerByName("BlowAwayMonster"); }
int dropItemLayer() { return LayerByName("DropItem"); }
int uiLayer() { return LayerByName("UI"); }

LayerMask groundLayerMask() { return LayerMask::Named({"Ground"}); }

LayerMask grenadeHitLayers() { return LayerMask::Named({"MonsterRig", "BornMonster", "Scenes", "Ground"}); }

// Built on the blast mask, so a layer added there can be shot as well.
LayerMask monsterLayers() { return monsterLayersWithoutDropItem() | LayerMask::Only(dropItemLayer()); }

LayerMask monsterLayersWithoutDropItem() {
  // DeadMonster and RottingMonster are left out, so a monster moved to either layer is no longer
  // found by blasts or shots that use these masks.
  return LayerMask::Named({"MonsterRig", "BornMonster", "BlowAwayMonster"});
}

}  // namespace tolvane::Layers
