#include "menu/ShopHeader.h"

#include "ads/AdsControl.h"
#include "data/ShopControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/OnlineConstants.h"
#include "menu/PopupHost.h"
#include "menu/ShopWidgets.h"

namespace Menu {

using GameData::ShopControl;
using namespace ShopWidgets;

void ShopHeader::Build(engine::Widget& root, const std::string& titleName, const std::string& title,
                       std::function<void()> onBack, std::function<void()> onRewarded) {
    Label(root, titleName, title, 48.0f, {0.5f, 1.0f}, {0.0f, -45.0f}, {500.0f, 70.0f}).color = GOLD_COLOUR;
    gold_ = &Label(root, "Gold", "", 38.0f, {1.0f, 1.0f}, {-190.0f, -45.0f}, {340.0f, 60.0f},
                   engine::TextAlign::RIGHT);
    gold_->color = GOLD_COLOUR;
    auto& back = LabelButton(root, "Back", "< MENU", BACK, {0.0f, 1.0f}, {110.0f, -45.0f}, {180.0f, 64.0f}, 30.0f);
    back.onClick.AddListener([onBack = std::move(onBack)] {
        PopupHost::Click();
        if (onBack) onBack();
    });
    rewarded_ = &LabelButton(root, "Rewarded Gold", "+100 GOLD", UPGRADE, {1.0f, 1.0f}, {-110.0f, -115.0f},
                             {190.0f, 56.0f}, 26.0f);
    rewarded_->onClick.AddListener([onRewarded = std::move(onRewarded)] {
        PopupHost::Click();
        if (onRewarded) onRewarded();
    });
}

void ShopHeader::Refresh() {
    if (gold_ != nullptr) gold_->text = GoldText(ShopControl::Gold());
    ADS::AdsControl* ads = ADS::AdsControl::Instance();
    if (rewarded_ != nullptr) rewarded_->SetActive(ads != nullptr && ads->IsRewardedLoaded());
}

void ShopHeader::WatchAdsForGolds(engine::Component& screen, Constants::RewardType type,
                                  std::function<void()> refresh) {
    ADS::AdsControl* ads = ADS::AdsControl::Instance();
    if (ads == nullptr) return;
    ads->ShowRewardedVideo(ADS::RewardRequest::ForScreen(
        screen, type,
        [refresh = std::move(refresh)](bool isEarned) {
            if (!isEarned) return;
            ShopControl::GiveGold(Constants::AdsConstants::ADS_BONUS_GOLDS);
            if (refresh) refresh();
        },
        // Watched to the end after the screen closed: the gold is still the player's.
        [] { ShopControl::GiveGold(Constants::AdsConstants::ADS_BONUS_GOLDS); }));
}

}  // namespace Menu
