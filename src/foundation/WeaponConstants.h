/*
 * Holds compile-time numbers for missiles, smoke and freezing, and the wording used when a weapon
 * is bought or upgraded. Nothing here has state or runs code at play time; other code reads the
 * constants directly. The four text tables list the weapons in one shared order, so a single
 * weapon value picks the matching description, purchase question, upgrade question and value
 * labels. A new weapon therefore needs an entry at the same position in each table.
 */
#pragma once
// Weapon tuning and the texts of the weapon screens and popups.
#include <array>
#include <cstddef>
#include <string_view>

#include "foundation/EnumTraits.h"
#include "foundation/Enums.h"

namespace Constants {

// Plain numbers shared by weapon code. They are independent constants, so changing one does not
// adjust another.
class WeaponConstants {
public:
    static constexpr float MISSILE_SPEED = 60.0f;
    // Scatter radius of missile rain impacts.
    static constexpr float MISSILE_RANDOM_CREATE_RADIUS = 6.0f;
    // Life of an enemy smoke cloud, seconds.
    static constexpr float SMOKE_BOMB_DURATION = 5.0f;
    // Equal to the missile scatter radius only by value; either can be tuned without touching the
    // other.
    static constexpr float FREEZE_CIRCLE_RANGE = 6.0f;
};

// Indexed by WeaponTypesHero. UPGRADE_LINES holds the label of each upgradable
// value of a weapon, "NONE" where it has no such value; most labels end in a
// colon and a space because the value is printed right after them.
class WeaponDescriptions {
public:
    // Each weapon row has exactly this many labels. A weapon with fewer upgradable values fills
    // the rest with "NONE", so code walking a row must expect that word as a filler and not as a
    // label.
    static constexpr std::size_t UPGRADE_LINE_COUNT = 3;
    using UpgradeLine = std::array<std::string_view, UPGRADE_LINE_COUNT>;

    // The entries carry no weapon name, so their position alone ties a text to a weapon. The first
    // two are placeholders that keep the later ones aligned.
    static constexpr EnumArray<WeaponTypesHero, std::string_view> BUY_DESC =
        ByEnum<WeaponTypesHero, std::string_view>({
            "NONE",
            "KNIFE",
            "Shoots a single bullet. Its bullet is fast.",
            "Can shoot bullets repeatedly.",
            "Fires multiple bullets at short range.",
            "Exploding bullet fire.",
            "It sends missiles to the target area.",
            "Freezes the enemy in a certain area for a certain period of time.",
            "Grenade.",
            "Lay mines on the ground out of sight of enemies.",
        });
    // Follows the order of BUY_DESC, so the title and the description of one purchase come from
    // the same index.
    static constexpr EnumArray<WeaponTypesHero, std::string_view> BUY_TITLE =
        ByEnum<WeaponTypesHero, std::string_view>({
            "NONE",
            "KNIFE",
            "BUY HAND GUN?",
            "BUY MACHINE GUN?",
            "BUY SHOT GUN?",
            "BUY GAUSS GUN?",
            "BUY MISSILE RAIN?",
            "BUY FREEZE CIRCLE?",
            "BUY GRENADE?",
            "BUY MINE?",
        });
    // Same order as BUY_TITLE; the two differ only in the verb of the question.
    static constexpr EnumArray<WeaponTypesHero, std::string_view> UPGRADE_TITLE =
        ByEnum<WeaponTypesHero, std::string_view>({
            "NONE",
            "KNIFE",
            "UPGRADE HAND GUN?",
            "UPGRADE MACHINE GUN?",
            "UPGRADE SHOT GUN?",
            "UPGRADE GAUSS GUN?",
            "UPGRADE MISSILE RAIN?",
            "UPGRADE FREEZE CIRCLE?",
            "UPGRADE GRENADE?",
            "UPGRADE MINE?",
        });
    // The column of a value depends on the weapon. "Reload Time: " is at index 2 for the four guns
    // but at index 1 for missile rain and freeze circle, so a value must be matched to its label
    // per weapon, not by a fixed column.
    static constexpr EnumArray<WeaponTypesHero, UpgradeLine> UPGRADE_LINES =
        ByEnum<WeaponTypesHero, UpgradeLine>({
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"NONE", "NONE", "NONE"}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"NONE", "NONE", "NONE"}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>(
                {"Bullet Speed: ", "Bullet Capacity: ", "Reload Time: "}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>(
                {"Bullet Speed: ", "Bullet Capacity: ", "Reload Time: "}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>(
                {"Bullet Range: ", "Bullet Capacity: ", "Reload Time: "}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>(
                {"Impact Radius: ", "Bullet Capacity: ", "Reload Time: "}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"Missile Count: ", "Reload Time: ", "NONE"}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"Effect Time: ", "Reload Time: ", "NONE"}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"Grenade Capacity", "NONE", "NONE"}),
            FixedArray<UPGRADE_LINE_COUNT, std::string_view>({"Mine Capacity", "NONE", "NONE"}),
        });
};

}  // namespace Constants
