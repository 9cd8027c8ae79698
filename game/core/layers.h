#pragma once

#include "engine/scene/layer.h"
#include "game/base.h"

// The physics layers that the rules use, looked up by their names in content/Settings/Layers.txt.
namespace tolvane::Layers {

int defaultLayer();
int bornMonsterLayer();
int rigMonsterLayer();
int deadMonsterLayer();
int rottingMonsterLayer();
int blowAwayMonsterLayer();
int dropItemLayer();
// Of models shown in a screen, such as the growth pages' guns.
int uiLayer();

LayerMask groundLayerMask();
// What a grenade can be aimed at.
LayerMask grenadeHitLayers();
// What a shot can hit: living monsters, drops and thrown objects.
LayerMask monsterLayers();
// What a blast can hit: living monsters.
LayerMask monsterLayersWithoutDropItem();

}  // namespace tolvane::Layers
