#pragma once

// How the talent screen and the talent popups present a talent and a gun type.

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {

class Talent;

inline constexpr int kTalentsPerType = 6;
inline constexpr std::array kTalentGunTypes{EnumGunType::HandGun, EnumGunType::AssaultRifle,
                                            EnumGunType::ShotGun};

// A type's place in kTalentGunTypes.
inline std::size_t TalentTypeIndex(EnumGunType type) { return static_cast<std::size_t>(type) - 1; }

void ShowTalentIcon(NodeRef image, const Talent& talent, bool isGrey);
// What it does at its level, or what it would do while it is locked.
std::string TalentDescription(const Talent& talent);
// Of the children "hg", "ar" and "sg", shows only that of the type.
void ShowGunTypeIcon(NodeRef icons, EnumGunType type);

}  // namespace tolvane
