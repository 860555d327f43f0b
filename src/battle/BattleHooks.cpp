/*
 * Holds the one shared BattleHooks object, built on the first Get() call.
 */
#include "battle/BattleHooks.h"

namespace Game {

BattleHooks& BattleHooks::Get() {
    static BattleHooks hooks;
    return hooks;
}

}  // namespace Game
