/*
 * Keeps the one shared HeroHooks object, created on first use.
 */
#include "hero/HeroHooks.h"

namespace HeroControl {

HeroHooks& HeroHooks::Get() {
    static HeroHooks hooks;
    return hooks;
}

}  // namespace HeroControl
