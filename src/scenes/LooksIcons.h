#pragma once
// Interface pictures drawn by code: a round badge per hero weapon, the
// ammunition pictures of the status bar (one per count left), a bust of every
// enemy kind for the start screen, and the joystick's ring and knob.
#include <string>

#include "engine/render/TextureLibrary.h"
#include "foundation/Enums.h"

namespace Scenes::Looks {

// Ammunition pictures are made for counts 1 up to this.
inline constexpr int AMMO_PICTURES = 60;

std::string WeaponIcon(Constants::WeaponTypesHero weapon);
// The picture for `count` rounds left (count from 1).
std::string AmmoIcon(Constants::WeaponTypesHero weapon, int count);
std::string SoldierIcon(Constants::EnemyTypes kind);
inline constexpr const char* JOYSTICK_RING_ICON = "icon/joystick_ring";
inline constexpr const char* JOYSTICK_KNOB_ICON = "icon/joystick_knob";
inline constexpr const char* LIFE_ICON = "icon/life";
inline constexpr const char* CLOCK_ICON = "icon/clock";
inline constexpr const char* SKULL_ICON = "icon/skull";
// A hand pointing up, its index fingertip at (0.39, 0.97) of the picture (the guided helps).
inline constexpr const char* FINGER_ICON = "icon/finger";
// Clear middle, coloured edges: the hit flash and the ghost view.
inline constexpr const char* VIGNETTE_ICON = "icon/vignette";

engine::TextureImage MakeWeaponIcon(Constants::WeaponTypesHero weapon, int size);
engine::TextureImage MakeAmmoIcon(Constants::WeaponTypesHero weapon, int count, int size);
engine::TextureImage MakeSoldierIcon(Constants::EnemyTypes kind, int size);

// Registers all of them to be made on first use; safe to call again.
void RegisterIcons(engine::TextureLibrary& library);

}  // namespace Scenes::Looks
