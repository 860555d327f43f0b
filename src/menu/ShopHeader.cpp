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
using engine::Vec2;
using namespace ShopWidgets;

void ShopHeader::Build(engine::Widget& root, const std::string& titleName, const std::string& title,
                       std::function<void()> onBack, std::function<void()> onRewarded) {
    // Wide screens keep the rewarded button on the title's line, clear of the
    // rows below; tall ones have no room there and put it under the gold, and
    // make the title and the gold smaller so that they do not meet.
    const bool tall = root.sizeDelta.y > root.sizeDelta.x;
    Label(root, titleName, title, tall ? 40.0f : 48.0f, {0.5f, 1.0f}, {0.0f, -45.0f}, {tall ? 250.0f : 500.0f, 70.0f})
        .color = GOLD_COLOUR;
    gold_ = &Label(root, "Gold", "", tall ? 34.0f : 38.0f, {1.0f, 1.0f}, tall ? Vec2(-125.0f, -45.0f) : Vec2(-150.0f, -45.0f),
                   tall ? Vec2(230.0f, 60.0f) : Vec2(280.0f, 60.0f), engine::TextAlign::RIGHT);
    gold_->wrap = false;
    gold_->color = GOLD_COLOUR;
    auto& back = LabelButton(root, "Back", "< MENU", BACK, {0.0f, 1.0f}, {110.0f, -45.0f}, {180.0f, 64.0f}, 30.0f);
    back.onClick.AddListener([onBack = std::move(onBack)] {
        PopupHost::Click();
        if (onBack) onBack();
    });
    rewarded_ = &LabelButton(root, "Rewarded Gold", "+100 GOLD", UPGRADE, {1.0f, 1.0f},
                             tall ? Vec2(-110.0f, -115.0f) : Vec2(-395.0f, -45.0f), {190.0f, 56.0f}, 26.0f);
    rewarded_->onClick.AddListener([onRewarded = std::move(onRewarded)] {
        PopupHost::Click();
        if (onRewarded) onRewarded();
    });
}

void ShopHeader::Refresh() {
    if (gold_ != nullptr) gold_->text = GoldText(ShopControl::Gold());
    // Over the screen's own content, whatever was built after it.
    if (rewarded_ != nullptr) rewarded_->SetAsLastSibling();
    RefreshRewarded();
}

void ShopHeader::RefreshRewarded() {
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
