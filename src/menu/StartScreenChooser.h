#pragma once
// Which start screen the home menu opens with: the first rule that matches wins.
// A screen already offered during this menu visit is not offered again, so a chain
// of screens always ends at the plain home menu.
#include <cstdint>
#include <set>

#include "foundation/OtherEnums.h"

namespace Menu {

struct StartScreenState {
    int currentCountryIndex = 99;
    bool isMachineGunOpen = false;
    bool isMenuHomeButtonHelpShowed = false;
    // Whole calendar days from the last played date to today (negative: the clock went back).
    int64_t daysSinceLastPlayed = 0;
    bool isDailyGiftFirstTimeShowed = false;
    int playedInARowCount = 0;
    bool isRateUsComplete = false;
    int rateUsScreenShowCountryIndex = -1;
};

class StartScreenChooser {
public:
    static Constants::MenuHomeStartScreen Choose(const StartScreenState& state,
                                                 const std::set<Constants::MenuHomeStartScreen>& offered = {});
    // The state of the profile and the hero record now.
    static StartScreenState Current();
};

}  // namespace Menu
