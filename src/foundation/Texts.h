#pragma once
// Texts of the training battle and of the online parts of the war-end screen
// and the name change popup. "\n" is a line break inside the text.
#include <array>
#include <cstddef>
#include <string_view>

#include "foundation/EnumTraits.h"

namespace Constants {

// The training panel shows entry i of a header array with entry i of the
// description array of the same position (top or centre).
class TutorialMessages {
public:
    static constexpr std::size_t TOP_MESSAGE_COUNT = 7;
    static constexpr std::size_t CENTER_MESSAGE_COUNT = 8;

    static constexpr std::array<std::string_view, TOP_MESSAGE_COUNT> HEADER_TOP =
        FixedArray<TOP_MESSAGE_COUNT, std::string_view>({
            "MOVE",
            "SHOT",
            "MOVE",
            "MOVE & SHOT",
            "MOVE",
            "KILL TARGETS",
            "THROW GRENADE",
        });
    static constexpr std::array<std::string_view, TOP_MESSAGE_COUNT> DESCRIPTION_TOP =
        FixedArray<TOP_MESSAGE_COUNT, std::string_view>({
            "TAP AND USE JOYSTICK",
            "TAP TO TARGETS",
            "",
            "USE TWO FINGERS",
            "",
            "TAP! TAP! TAP! (YOU CAN FIRE\nCONCECUTIVELY WITHOUT WAITING)",
            "TAP TWICE!",
        });
    static constexpr std::array<std::string_view, CENTER_MESSAGE_COUNT> HEADER_CENTER =
        FixedArray<CENTER_MESSAGE_COUNT, std::string_view>({
            "WELCOME TO\nTRAINING!",
            "WELL DONE!\nTRY SHOT TO TARGETS",
            "GOOD!\nNOW TRY MULTITOUCH",
            "EXCELLENT!\nNOW CHANGE WEAPON",
            "SELECT MACHINE GUN",
            "PERFECT!\nNOW TRY GRENADE",
            "SELECT GRENADE",
            "TRAINING COMPLETE!",
        });
    static constexpr std::array<std::string_view, CENTER_MESSAGE_COUNT> DESCRIPTION_CENTER =
        FixedArray<CENTER_MESSAGE_COUNT, std::string_view>({
            "TAP FOR START",
            "TAP FOR CONTINUE",
            "TAP FOR CONTINUE",
            "TAP TO WEAPON ICON",
            "TAP TO WEAPON ICON",
            "TAP TO WEAPON ICON",
            "TAP TO WEAPON ICON",
            "YOU ARE READY FOR WAR!",
        });
};

class Messages {
public:
    static constexpr std::string_view YOU_ARE_NOT_GOOD_ENOUGH = "YOU'RE NOT GOOD ENOUGH!";
    static constexpr std::string_view PLEASE_WAIT = "PLEASE WAIT..";
    static constexpr std::string_view ONLINE_LOAD_FAILED = "ONLINE LOAD FAILED!";
    static constexpr std::string_view THIS_IS_YOUR_LAND_NOW = "THIS IS YOUR LAND NOW!";
    static constexpr std::string_view THIS_IS_YOUR_LAND = "THIS IS YOUR LAND!";
    static constexpr std::string_view TRY_AGAIN_LATER = "TRY AGAIN LATER";
};

}  // namespace Constants
