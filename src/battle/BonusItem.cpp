#include "battle/BonusItem.h"

#include <algorithm>
#include <string>

#include "battle/BonusControl.h"
#include "battle/PanelStatusBar.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "foundation/GameConstants.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"

namespace Game {

using Constants::BonusTypes;

void BonusItem::Awake() {
    // Both sizes must be read before the scale is set to zero below. The text's is multiplied by
    // the item's because the text will have no parent later: 0.5 under an item of 2 is kept as 1.
    fullScale_ = GetTransform().LocalScale();
    if (floatingText != nullptr) textScale_ = floatingText->GetTransform().LocalScale() * fullScale_;
    // Never seen at full size before it has grown in.
    GetTransform().SetLocalScale(engine::Vec3(0.0f));
}

void BonusItem::Start() {
    StartRoutine(Life());
}

engine::Routine BonusItem::Life() {
    co_await Scale(0.0f, 1.0f);
    co_await engine::WaitSeconds(
        Constants::BonusConstants::BONUS_HIDE_TIMES[Constants::EnumIndex(bonusType)]);
    co_await Scale(1.0f, 0.0f);
    GetEngine().Destroy(&GetGameObject());
}

engine::Routine BonusItem::Scale(float from, float to) {
    const double start = GetTime().time;
    for (;;) {
        const double elapsed = GetTime().time - start + engine::Time::EPSILON;
        // The share of SCALE_TIME that has passed: 0.1 s into growing it is 0.5, so the item has
        // half its full size. The clamp makes a late last frame end exactly at the target.
        const float k = std::clamp(static_cast<float>(elapsed / SCALE_TIME), 0.0f, 1.0f);
        GetTransform().SetLocalScale(fullScale_ * (from + (to - from) * k));
        if (k >= 1.0f) co_return;
        co_await engine::WaitNextFrame();
    }
}

void BonusItem::OnTriggerEnter(engine::Collider& other) {
    // Two colliders of the hero may report in one step: the first one collects.
    if (isCollected_ || GetGameObject().IsDestroying()) return;
    auto* hero = other.GetGameObject().GetComponentInParent<HeroControl::Hero>();
    // After the war a bonus changes nothing: the gold has been counted.
    if (hero == nullptr || hero->isWarOver || hero->IsDeath) return;
    Collect(*hero);
}

void BonusItem::Collect(HeroControl::Hero& hero) {
    isCollected_ = true;
    if (bonusType == BonusTypes::FREEZE_ALL) {
        if (BonusControl* control = BonusControl::Instance())
            control->CreateEMP(GetTransform().Position() + engine::VEC3_UP);
    }
    if (bonusType == BonusTypes::GOLD) {
        HeroControl::HeroHooks::PlayWarSound(Constants::WarSoundIndex::GOLD, 0.3f, 1.0f);
        if (PanelStatusBar* bar = PanelStatusBar::Instance()) bar->BonusGold += Value;
        // Must come before the Destroy below, so that the text has left the item by then.
        ShowGoldText();
    }
    hero.BonusEnable(bonusType, GrenadeCount);
    GetEngine().Destroy(&GetGameObject());
}

void BonusItem::ShowGoldText() {
    if (floatingText == nullptr) return;
    engine::Object& text = floatingText->GetGameObject();
    // The text outlives the item: it leaves it at its full size, wherever the item was in its life.
    text.GetTransform().SetParent(nullptr, true);
    text.GetTransform().SetLocalScale(textScale_);
    floatingText->text = "+" + std::to_string(Value);
    text.SetActive(true);
    GetEngine().Destroy(&text, TEXT_SHOW_TIME);
    floatingText = nullptr;
}

}  // namespace Game
