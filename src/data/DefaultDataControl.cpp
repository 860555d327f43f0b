/*
 * Keeps the live members and the three saved records in step. Loading fills a record, from its
 * file or else from the data SaveLoad has prepared, and then copies it into the members; a setter
 * changes a member and calls the matching Save method, which copies the members back and writes
 * the whole record. Between those two moments the members are the truth, so a value changed only
 * in a record is overwritten at the next save for every field that is copied back. LoadData() has
 * to run before any setter, or the members' initial values would be written over the player's
 * stored ones.
 */
#include "data/DefaultDataControl.h"

#include "data/DataEvents.h"
#include "data/FileNames.h"
#include "data/SaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"

namespace GameData {

using namespace Constants;

namespace {

// A stored date that cannot be read is taken as now rather than stopping the game.
DateTime DateFromText(const std::string& text) {
    if (auto date = JsonDateTime::FromJsonText(text)) return date->ToDate();
    engine::Log::Error("Daily gift data: \"" + text + "\" is not a date; using now");
    return DateTime::Now();
}

}  // namespace

// The three loads do not depend on each other: each has its own file and its own fallback, so a
// record that cannot be loaded leaves the other two unaffected.
void DefaultDataControl::LoadData() {
    LoadDefaultData();
    LoadBonusData();
    LoadDailyGiftData();
}

// Tries the file first and the prepared record second. With neither, DEFAULT_DATA keeps what it
// already held, and the members are still copied from it, so record and members agree in all three
// cases. The fallback is not written here; it reaches the file with the next SaveDefaultData().
void DefaultDataControl::LoadDefaultData() {
    if (auto stored = Vossil::SaveLoad::Load<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME)) {
        DEFAULT_DATA = std::move(*stored);
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        DEFAULT_DATA = saveLoad->Prepared().defaultData;
    }
    const DefaultData& d = DEFAULT_DATA;
    Version = d.VERSION;
    IsSoundOn = d.IS_SOUND_ON;
    IsMusicOn = d.IS_MUSIC_ON;
    IsMenuHomeFirstOpen = d.IS_MENU_HOME_FIRST_OPEN;
    IsTutorialCompleted = d.IS_TUTORIAL_COMPLETED;
    IsRateUsComplete = d.IS_RATE_US_COMPLETE;
    RateUsScreenShowCountryIndex = d.RATE_US_SCREEN_SHOW_COUNTRY_INDEX;
    IsGameStatusBarHelpScreenShowed = d.IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED;
    IsGameWeaponSwitchHelpScreenShowed = d.IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED;
    IsMenuHomeButtonHelpShowed = d.IS_MENU_HOME_BUTTONS_HELP_SHOWED;
    ControlType = d.CONTROL_TYPE;
    Quality = d.QUALITY;
    GameSeason = d.GAME_SEASON;
    IsFirstBattleCompleted = d.IS_FIRST_BATTLE_COMPLETED;
    InterstitialAdsDuration = d.INTERSTITIAL_ADS_DURATION;
    GameDifficulty = d.GAME_DIFFICULTY;
    TotalWarCount = d.TOTAL_WAR_COUNT;
    // Copied in this direction only: SaveDefaultData() has no line for it, so assigning the member
    // does not change what is stored.
    LastCountryReadyIndex = d.LAST_COUNTRY_READY_INDEX;
}

// Follows the same order as LoadDefaultData(): file, then prepared record, then whatever
// BONUS_DATA already holds. The flags are copied after that choice so they match the record
// whichever source was used.
void DefaultDataControl::LoadBonusData() {
    if (auto stored = Vossil::SaveLoad::Load<BonusData>(FileNames::BONUS_DATA_SAVE_FILE_NAME)) {
        BONUS_DATA = *stored;
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        BONUS_DATA = saveLoad->Prepared().bonusData;
    }
    IsShieldPurchased = BONUS_DATA.IS_SHIELD_PURCHASED;
    IsFastWalkPurchased = BONUS_DATA.IS_FAST_WALK_PURCHASED;
    IsFreezeAllPurchased = BONUS_DATA.IS_FREEZE_ALL_PURCHASED;
    IsStrongBulletPurchased = BONUS_DATA.IS_STRONG_BULLET_PURCHASED;
    IsGhostEyePurchased = BONUS_DATA.IS_GHOST_EYE_PURCHASED;
    IsGoldPurchased = BONUS_DATA.IS_GOLD_PURCHASED;
}

// The record holds its dates as text, so this load also parses them. The two kinds of date fail
// differently: an unreadable last-played date is replaced by the current time, while an unreadable
// play-in-a-row entry is left out, since inventing a day would change the count.
void DefaultDataControl::LoadDailyGiftData() {
    if (auto stored = Vossil::SaveLoad::Load<DailyGiftData>(FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME)) {
        DAILY_GIFT_DATA = std::move(*stored);
    } else if (Vossil::SaveLoad* saveLoad = Vossil::SaveLoad::Instance()) {
        DAILY_GIFT_DATA = saveLoad->Prepared().dailyGiftData;
    }
    LastPlayedDate = DAILY_GIFT_DATA.LAST_PLAYED_DATE.empty()
                         ? DateTime::Now()
                         : DateFromText(DAILY_GIFT_DATA.LAST_PLAYED_DATE);
    // Emptied first because the loop below appends; without this a second load would list every
    // day twice.
    PlayedInARowDates.clear();
    // Good entries keep their order. With three texts of which the second is unreadable, two dates
    // remain; the record still holds three texts until SaveDailyGiftData() rebuilds its list from
    // the members.
    for (const std::string& text : DAILY_GIFT_DATA.PLAYED_IN_A_ROW_DATES) {
        if (auto date = JsonDateTime::FromJsonText(text)) {
            PlayedInARowDates.push_back(date->ToDate());
        } else {
            engine::Log::Error("Daily gift data: dropped the play-in-a-row entry \"" + text +
                               "\", not a date");
        }
    }
    IsDailyGiftFirstTimeShowed = DAILY_GIFT_DATA.IS_DAILY_GIFT_FIRST_TIME_SHOWED;
}

// Writes every field it copies, not just the one that changed, so a member assigned directly
// elsewhere is also stored by the next setter that ends here. A new profile field needs a line
// both here and in LoadDefaultData(); with only one of them it is lost on saving or on loading.
void DefaultDataControl::SaveDefaultData() {
    DefaultData& d = DEFAULT_DATA;
    d.VERSION = Version;
    d.IS_SOUND_ON = IsSoundOn;
    d.IS_MUSIC_ON = IsMusicOn;
    d.IS_MENU_HOME_FIRST_OPEN = IsMenuHomeFirstOpen;
    d.IS_TUTORIAL_COMPLETED = IsTutorialCompleted;
    d.IS_RATE_US_COMPLETE = IsRateUsComplete;
    d.RATE_US_SCREEN_SHOW_COUNTRY_INDEX = RateUsScreenShowCountryIndex;
    d.IS_GAME_STATUS_BAR_HELP_SCREEN_SHOWED = IsGameStatusBarHelpScreenShowed;
    d.IS_GAME_WEAPON_SWITCH_HELP_SCREEN_SHOWED = IsGameWeaponSwitchHelpScreenShowed;
    d.IS_MENU_HOME_BUTTONS_HELP_SHOWED = IsMenuHomeButtonHelpShowed;
    d.CONTROL_TYPE = ControlType;
    d.QUALITY = Quality;
    d.GAME_SEASON = GameSeason;
    d.IS_FIRST_BATTLE_COMPLETED = IsFirstBattleCompleted;
    d.INTERSTITIAL_ADS_DURATION = InterstitialAdsDuration;
    d.GAME_DIFFICULTY = GameDifficulty;
    d.TOTAL_WAR_COUNT = TotalWarCount;
    Vossil::SaveLoad::Save(d, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

void DefaultDataControl::SaveBonusData() {
    BONUS_DATA.IS_SHIELD_PURCHASED = IsShieldPurchased;
    BONUS_DATA.IS_FAST_WALK_PURCHASED = IsFastWalkPurchased;
    BONUS_DATA.IS_FREEZE_ALL_PURCHASED = IsFreezeAllPurchased;
    BONUS_DATA.IS_STRONG_BULLET_PURCHASED = IsStrongBulletPurchased;
    BONUS_DATA.IS_GHOST_EYE_PURCHASED = IsGhostEyePurchased;
    BONUS_DATA.IS_GOLD_PURCHASED = IsGoldPurchased;
    Vossil::SaveLoad::Save(BONUS_DATA, FileNames::BONUS_DATA_SAVE_FILE_NAME);
}

// Turns the dates back into the text form that LoadDailyGiftData() parses. The list is built anew
// and replaces the old one, so days removed from the member also disappear from the record.
void DefaultDataControl::SaveDailyGiftData() {
    DAILY_GIFT_DATA.LAST_PLAYED_DATE = JsonDateTime::FromDate(LastPlayedDate).ToJsonText();
    std::vector<std::string> dates;
    dates.reserve(PlayedInARowDates.size());
    for (const DateTime& date : PlayedInARowDates)
        dates.push_back(JsonDateTime::FromDate(date).ToJsonText());
    DAILY_GIFT_DATA.PLAYED_IN_A_ROW_DATES = std::move(dates);
    DAILY_GIFT_DATA.IS_DAILY_GIFT_FIRST_TIME_SHOWED = IsDailyGiftFirstTimeShowed;
    Vossil::SaveLoad::Save(DAILY_GIFT_DATA, FileNames::DAILY_GIFT_DATA_SAVE_FILE_NAME);
}

// The member is set before saving because SaveDefaultData() copies from the members; the other way
// round the old value would be written. The setters below that end in SaveDefaultData() rely on
// the same order, and the plain ones write even when the value is unchanged.
void DefaultDataControl::SetSoundOnOff(bool isOn) {
    IsSoundOn = isOn;
    SaveDefaultData();
}
void DefaultDataControl::SetMusicOnOff(bool isOn) {
    IsMusicOn = isOn;
    SaveDefaultData();
}
void DefaultDataControl::SetMenuHomeFirstOpen(bool isOpen) {
    IsMenuHomeFirstOpen = isOpen;
    SaveDefaultData();
}
void DefaultDataControl::SetMenuHomeButtonsHelpShowed(bool isShowed) {
    IsMenuHomeButtonHelpShowed = isShowed;
    SaveDefaultData();
}
void DefaultDataControl::SetFirstBattleComplete(bool isComplete) {
    IsFirstBattleCompleted = isComplete;
    SaveDefaultData();
}
void DefaultDataControl::SetTutorialComplete(bool isComplete) {
    IsTutorialCompleted = isComplete;
    SaveDefaultData();
}
void DefaultDataControl::SetControlType(ControlTypes type) {
    ControlType = type;
    SaveDefaultData();
}
// Takes no argument because the flag only goes one way: no operation in this class sets it back to
// false, apart from loading a record that says so.
void DefaultDataControl::SetRateUsComplete() {
    IsRateUsComplete = true;
    SaveDefaultData();
}

// i is a position in the constant list, while the value stored is the entry found there. If the
// list were {3, 7}, i = 1 would store 7 and i = 2 would be logged and refused, with nothing
// changed or saved.
void DefaultDataControl::SetRateUsShowCountryIndex(int i) {
    const auto& indices = GameConstants::RATE_US_SHOW_COUNTRY_INDEX;
    // The negative test comes first so that the later cast to size_t cannot turn -1 into a huge
    // index.
    if (i < 0 || i >= static_cast<int>(indices.size())) {
        engine::Log::Error("Rate us: no offer number " + std::to_string(i));
        return;
    }
    RateUsScreenShowCountryIndex = indices[static_cast<size_t>(i)];
    SaveDefaultData();
}

// Marks a help screen as seen; like the rate-us flag, these are only ever raised here, never
// cleared.
void DefaultDataControl::SetGameHelpScreenShowed(GameHelpScreens screen) {
    switch (screen) {
        case GameHelpScreens::WEAPON_SWITCH:
            IsGameWeaponSwitchHelpScreenShowed = true;
            break;
        case GameHelpScreens::STATUS_BAR:
            IsGameStatusBarHelpScreenShowed = true;
            break;
    }
    SaveDefaultData();
}

void DefaultDataControl::ChangeQuality(Qualities quality) {
    // Spares a file write and a menu reload when the same choice is picked again. Loading only
    // fills the Quality member without applying it, so passing the value just loaded does not set
    // the application's level either.
    if (quality == Quality) return;
    Quality = quality;
    engine::Engine& engine = GetEngine();
    // The enumerator's number is passed as the level, so renumbering Qualities would change which
    // level is applied as well as what is stored.
    engine.GetApplication().SetQualityLevel(static_cast<int>(quality));
    SaveDefaultData();
    // Comes last so the choice is already applied and saved when the menu is loaded again; the
    // test skips the reload where the engine has no menu scene.
    if (engine.HasScene(SceneIndex::MENU)) engine.LoadScene(SceneIndex::MENU);
}

// Raises the flag that IsBonusPurchased() reads for the same type. A new bonus type needs a case
// in both switches, a member, and a line in LoadBonusData() and SaveBonusData().
void DefaultDataControl::SetBonusPurchased(BonusTypes type) {
    engine::Log::Info("Bonus Purchased: " + std::string(EnumName(type)));
    switch (type) {
        case BonusTypes::SHIELD:
            IsShieldPurchased = true;
            break;
        case BonusTypes::FAST_WALK:
            IsFastWalkPurchased = true;
            break;
        case BonusTypes::FREEZE_ALL:
            IsFreezeAllPurchased = true;
            break;
        case BonusTypes::STRONG_BULLET:
            IsStrongBulletPurchased = true;
            break;
        case BonusTypes::GHOST_EYE:
            IsGhostEyePurchased = true;
            break;
        case BonusTypes::GOLD:
            IsGoldPurchased = true;
            break;
        // These two have no purchase flag, so nothing changes, though the call is still logged and
        // the record written again. IsBonusPurchased() answers false for both.
        case BonusTypes::NONE:
        case BonusTypes::GRENADE:
            break;
    }
    SaveBonusData();
}

bool DefaultDataControl::IsBonusPurchased(BonusTypes type) const {
    switch (type) {
        case BonusTypes::SHIELD:
            return IsShieldPurchased;
        case BonusTypes::FAST_WALK:
            return IsFastWalkPurchased;
        case BonusTypes::FREEZE_ALL:
            return IsFreezeAllPurchased;
        case BonusTypes::STRONG_BULLET:
            return IsStrongBulletPurchased;
        case BonusTypes::GHOST_EYE:
            return IsGhostEyePurchased;
        case BonusTypes::GOLD:
            return IsGoldPurchased;
        case BonusTypes::NONE:
        case BonusTypes::GRENADE:
            return false;
    }
    // Reached only by a value that matches no enumerator, such as a number cast to BonusTypes.
    return false;
}

// Counted and saved at the start, so a war that is broken off later still counts: 4 becomes 5
// whatever its outcome.
void DefaultDataControl::WarStart() {
    TotalWarCount += 1;
    SaveDefaultData();
}

void DefaultDataControl::SetLastPlayedDate(const DateTime& date) {
    LastPlayedDate = date;
    SaveDailyGiftData();
}

// With the test date enabled each call gives the same moment, so time stands still for the day
// rules until the setting changes.
DateTime DefaultDataControl::Today() {
    const CurrentTestDate& testDate = Vossil::SaveLoad::DeveloperSettingsOrDefault().CurrentTestDate;
    return testDate.isEnable ? testDate.DATE() : DateTime::Now();
}

// On a new day the first call appends and saves, the second finds that entry and sets the flag,
// and later calls return at once. The flag is only a shortcut for the search and is not stored.
// Gaps between days are not checked here; ending a row is left to ResetPlayedInARowDates().
void DefaultDataControl::AddPlayedInARowDate() {
    if (isTodayAddedToPlayedInARowDates) return;
    const DateTime today = Today();
    for (const DateTime& date : PlayedInARowDates) {
        // Compares calendar days rather than whole timestamps: an entry from 08:00 and a call at
        // 20:00 on the same date are 0 days apart, so no second entry is made.
        if (DateTime::CalendarDaysBetween(today, date) == 0) {
            isTodayAddedToPlayedInARowDates = true;
            return;
        }
    }
    PlayedInARowDates.push_back(today);
    SaveDailyGiftData();
}

void DefaultDataControl::ResetPlayedInARowDates() {
    // The length has to be reported before the list is cleared: after five days the handler gets
    // 5, whereas afterwards it would get 0. With no handler set, the row is just cleared.
    if (auto& report = DataEvents::Current().PlayedInARowResult)
        report(static_cast<int>(PlayedInARowDates.size()));
    PlayedInARowDates.clear();
    SaveDailyGiftData();
}

void DefaultDataControl::SetDailyGiftFirstTimeShowed(bool isShowed) {
    IsDailyGiftFirstTimeShowed = isShowed;
    SaveDailyGiftData();
}

// Both values are stored and saved even when the developer settings disable ads; only the call to
// the interval handler is held back. The values are taken as they come, without a range check
// here.
void DefaultDataControl::ApplyRemoteConfigsChanges(const RemoteConfigsData& data) {
    InterstitialAdsDuration = data.INTERSTITIAL_ADS_DURATION;
    GameDifficulty = data.GAME_DIFFICULTY;
    if (!Vossil::SaveLoad::DeveloperSettingsOrDefault().IsDisableAds) {
        if (auto& apply = DataEvents::Current().InterstitialIntervalChanged)
            apply(data.INTERSTITIAL_ADS_DURATION);
    }
    SaveDefaultData();
}

}  // namespace GameData
