#include "menu/ButtonChangeGlobeStatus.h"

#include "battle/BattleHooks.h"
#include "engine/ui/Text.h"
#include "foundation/OtherEnums.h"
#include "menu/GlobeControl.h"
#include "menu/PanelBackground.h"
#include "menu/PanelHeader.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelOnline.h"

namespace Menu {

using Constants::BackgroundType;
using Constants::GlobeStatus;

void ButtonChangeGlobeStatus::ChangeButton(GlobeStatus globeStatus) {
    globeStatusCurrent_ = globeStatus;
    if (imageButtonChangeShowFlags != nullptr)
        imageButtonChangeShowFlags->text = spShowFlagsTypes[static_cast<size_t>(globeStatus)];
}

void ButtonChangeGlobeStatus::ChangeGlobeStatus() {
    Game::BattleHooks::PlaySound(Constants::SoundIndex::BUTTON_CLICK);
    if (globeControl == nullptr || !globeControl->IsSet()) return;
    auto* header = PanelHeader::Instance();
    auto* background = PanelBackground::Instance();
    auto* home = PanelMenuHome::Instance();
    switch (globeStatusCurrent_) {
        case GlobeStatus::HERO_ALL:
            ChangeButton(GlobeStatus::HERO_CONQUERED);
            globeControl->ShowGlobeHeroConquered();
            if (header != nullptr) header->SetHeader(false);
            break;
        case GlobeStatus::HERO_CONQUERED:
            ChangeButton(GlobeStatus::ONLINE);
            if (Game::BattleHooks::IsOnlineDataLoaded()) {
                globeControl->ShowGlobeOnline();
                if (header != nullptr) header->SetHeader(true);
                if (background != nullptr) background->ChangeBackground(BackgroundType::RED);
            } else {
                if (auto* online = PanelOnline::Instance()) online->ShowLoadFailScreen(true);
                if (home != nullptr) home->SetButtonCountriesEnable(false);
            }
            break;
        case GlobeStatus::ONLINE:
            ChangeButton(GlobeStatus::HERO_ALL);
            globeControl->ShowGlobeHero();
            if (header != nullptr) header->SetHeader(false);
            if (background != nullptr) background->ChangeBackground(BackgroundType::BLUE);
            if (home != nullptr) home->SetButtonCountriesEnable(true);
            if (!Game::BattleHooks::IsOnlineDataLoaded()) {
                if (auto* online = PanelOnline::Instance()) online->ShowLoadFailScreen(false);
            }
            break;
    }
}

}  // namespace Menu
