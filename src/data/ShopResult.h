#pragma once
// The answer of every operation that sells something for gold: done, or why
// it refused (and then nothing changed).
#include <string_view>

namespace GameData {

enum class ShopResult {
    DONE,
    NOT_ENOUGH_GOLD,
    ALREADY_OWNED,   // a weapon, skin or bonus bought before
    AT_MAXIMUM,      // an upgrade or the slot row that cannot grow
    NOT_FOR_SALE,    // a weapon or kind the shop does not sell
    NOT_OWNED,       // a weapon not bought, a skin not opened
    SLOT_LOCKED,     // a slot outside the open ones
    BAD_NAME,
};

// What the player is told, e.g. "NOT ENOUGH GOLD".
std::string_view ShopResultText(ShopResult result);

}  // namespace GameData
