#include "menu/StartScreenChooser.h"

#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "data/JsonDateTime.h"
#include "foundation/GameConstants.h"

namespace Menu {

using Constants::GameConstants;
using Constants::MenuHomeStartScreen;

MenuHomeStartScreen StartScreenChooser::Choose(const StartScreenState& s,
                                               const std::set<MenuHomeStartScreen>& offered) {
    auto open = [&offered](MenuHomeStartScreen screen) { return offered.count(screen) == 0; };
    const int current = s.currentCountryIndex;
    const bool pastFirstTarget = current < GameConstants::MENU_HOME_HELP_SHOW_COUNTRY_INDEX;
    if (current == GameConstants::MENU_HOME_HELP_SHOW_COUNTRY_INDEX && !s.isMachineGunOpen &&
        open(MenuHomeStartScreen::WEAPON_UPGRADE_HELP))
        return MenuHomeStartScreen::WEAPON_UPGRADE_HELP;
    if (!s.isMenuHomeButtonHelpShowed && open(MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP))
        return MenuHomeStartScreen::MENU_HOME_BUTTONS_HELP;
    // Only a later day gives a gift: a clock set back gives none.
    if (((s.daysSinceLastPlayed > 0 && pastFirstTarget) || !s.isDailyGiftFirstTimeShowed) &&
        open(MenuHomeStartScreen::DAILY_GIFT))
        return MenuHomeStartScreen::DAILY_GIFT;
    // At least, not exactly: a streak that grew past the count is still rewarded.
    if (s.playedInARowCount >= GameConstants::TOTAL_DAYS_PLAYED_IN_A_ROW && pastFirstTarget &&
        open(MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT))
        return MenuHomeStartScreen::PLAYED_IN_A_ROW_GOLDS_GIFT;
    // Reached or passed (an unlocked country can skip the exact one).
    if (!s.isRateUsComplete && s.rateUsScreenShowCountryIndex >= 0 && current <= s.rateUsScreenShowCountryIndex &&
        open(MenuHomeStartScreen::RATE_US))
        return MenuHomeStartScreen::RATE_US;
    return MenuHomeStartScreen::MENU_HOME;
}

StartScreenState StartScreenChooser::Current() {
    const auto& profile = GameData::DefaultDataControl::Instance();
    const auto& hero = GameData::HeroDataControl::Instance().HERO_DATA;
    StartScreenState s;
    s.currentCountryIndex = hero.CURRENT_COUNTRY_INDEX;
    s.isMachineGunOpen = hero.IS_MACHINE_GUN_OPEN;
    s.isMenuHomeButtonHelpShowed = profile.IsMenuHomeButtonHelpShowed;
    s.daysSinceLastPlayed = GameData::DateTime::CalendarDaysBetween(GameData::DefaultDataControl::Today(),
                                                                    profile.LastPlayedDate);
    s.isDailyGiftFirstTimeShowed = profile.IsDailyGiftFirstTimeShowed;
    s.playedInARowCount = static_cast<int>(profile.PlayedInARowDates.size());
    s.isRateUsComplete = profile.IsRateUsComplete;
    s.rateUsScreenShowCountryIndex = profile.RateUsScreenShowCountryIndex;
    return s;
}

}  // namespace Menu
