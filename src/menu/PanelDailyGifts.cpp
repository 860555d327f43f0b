#include "menu/PanelDailyGifts.h"

#include <cmath>
#include <string>

#include "battle/PanelWidgets.h"
#include "data/DefaultDataControl.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/GiftPanelParts.h"
#include "menu/GoldShowEffect.h"

namespace Menu {

using Constants::GameConstants;
using engine::Color;
using engine::Vec2;
namespace P = GiftPanelParts;
namespace W = Game::PanelWidgets;

namespace {
constexpr float WHEEL_SIZE = 520.0f;
constexpr float WHEEL_Y = 105.0f;
// Sector i spans 45 degrees counterclockwise from 90 + 45 i (the top, turning
// left): under the top pointer at a wheel turn z lies sector 7 - trunc(z / 45).
constexpr float FIRST_SECTOR_DEGREES = 90.0f;
// A disc fine enough for the wheel's size (the shared one is for small dots).
constexpr const char* WHEEL_SPRITE = "gift_wheel_disc";
const Color SECTOR_COLOURS[2] = {Color(0.86f, 0.23f, 0.20f, 1.0f), Color(0.16f, 0.42f, 0.74f, 1.0f)};
const Color LAMP_OFF(0.25f, 0.28f, 0.32f, 1.0f);
const Color LAMP_ON(1.0f, 0.86f, 0.30f, 1.0f);

float Wrapped(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float z = std::fmod(degrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    return z >= 360.0f ? 0.0f : z;
}
}  // namespace

void PanelDailyGifts::CreateWidgets(engine::Widget& root) {
    if (auto* textures = engine::TextureLibrary::Of(GetEngine()); textures != nullptr && !textures->Has(WHEEL_SPRITE))
        textures->RegisterGenerated(WHEEL_SPRITE, [] { return engine::TextureImage::Disc(512, 0.01f); });
    engine::Image& card = P::Frame(root, "Panel Daily Gifts", Vec2(900.0f, 1020.0f), "DAILY GIFT", panel);

    // The wheel: a rim, eight sectors cut from one disc, the prizes read outwards.
    spinWheelBackground = &card.AddChild<engine::Image>("Spin Wheel", Color(0.95f, 0.80f, 0.35f, 1.0f));
    spinWheelBackground->spriteId = WHEEL_SPRITE;
    spinWheelBackground->Place(Vec2(0.5f), Vec2(0.0f, WHEEL_Y), Vec2(WHEEL_SIZE + 24.0f));
    const float sector = 360.0f / static_cast<float>(GiftRewards::PRIZE_COUNT);
    for (int i = 0; i < GiftRewards::PRIZE_COUNT; ++i) {
        auto& slice = spinWheelBackground->AddChild<engine::Image>("Sector " + std::to_string(i),
                                                                   SECTOR_COLOURS[i % 2]);
        slice.spriteId = WHEEL_SPRITE;
        slice.Stretch(12.0f, 12.0f, 12.0f, 12.0f);
        slice.fillType = engine::FillType::RADIAL;
        slice.fillOrigin = engine::FillOrigin::TOP;
        slice.fillClockwise = false;
        slice.fillAmount = 1.0f / static_cast<float>(GiftRewards::PRIZE_COUNT);
        slice.rotation = sector * static_cast<float>(i);
    }
    for (int i = 0; i < GiftRewards::PRIZE_COUNT; ++i) {
        const float middle = FIRST_SECTOR_DEGREES + sector * (static_cast<float>(i) + 0.5f);
        const float r = glm::radians(middle);
        auto& label = W::Label(*spinWheelBackground, "TMP Daily Gold " + std::to_string(i),
                               Vec2(std::cos(r), std::sin(r)) * (WHEEL_SIZE * 0.34f), 44.0f,
                               std::to_string(GameConstants::DAILY_GIFT_GOLDS[static_cast<size_t>(i)]));
        label.sizeDelta = Vec2(150.0f, 60.0f);
        // Read from the hub outwards.
        label.rotation = middle - 90.0f;
        TMPDailyGolds[static_cast<size_t>(i)] = &label;
    }
    auto& hub = spinWheelBackground->AddChild<engine::Image>("Hub", Color(0.95f, 0.80f, 0.35f, 1.0f));
    hub.spriteId = "circle";
    hub.Place(Vec2(0.5f), Vec2(0.0f), Vec2(96.0f));
    // The pointer: a turned square whose lower corner dips into the rim.
    auto& pointer = card.AddChild<engine::Image>("Pointer", Color(0.98f, 0.97f, 0.93f, 1.0f));
    pointer.spriteId = "round_rect";
    pointer.Place(Vec2(0.5f), Vec2(0.0f, WHEEL_Y + WHEEL_SIZE * 0.5f + 14.0f), Vec2(46.0f));
    pointer.rotation = 45.0f;
    pointer_ = &pointer;

    W::Label(card, "Days In A Row", Vec2(0.0f, -205.0f), 26.0f, "DAYS IN A ROW").color = Color(0.8f, 0.85f, 0.9f, 1.0f);
    for (int i = 0; i < LAMPS; ++i) {
        auto& lamp = card.AddChild<engine::Image>("Day Lamp " + std::to_string(i), LAMP_OFF);
        lamp.spriteId = "circle";
        lamp.Place(Vec2(0.5f), Vec2(-160.0f + 80.0f * static_cast<float>(i), -252.0f), Vec2(48.0f));
        daysInARowLights[static_cast<size_t>(i)] = &lamp;
    }
    TMPResultGolds = &W::Label(card, "TMP Result Golds", Vec2(0.0f, -320.0f), 54.0f);
    TMPResultGolds->color = W::TITLE_COLOUR;

    buttonClose = &P::Button(card, "Button Close", "CLOSE", Vec2(-290.0f, -430.0f), Vec2(250.0f, 96.0f),
                             buttonActivatorClose);
    buttonClose->color = Color(0.8f, 0.84f, 0.9f, 1.0f);
    buttonClose->onClick.AddListener([this] { CloseDailyGift(); });
    buttonSpin = &P::Button(card, "Button Spin", "SPIN", Vec2(0.0f, -430.0f), Vec2(250.0f, 96.0f), buttonActivatorSpin);
    buttonSpin->onClick.AddListener([this] { SpinWheell(); });
    buttonDoubleGolds = &doubleGolds.Build(card, Vec2(290.0f, -430.0f), Vec2(250.0f, 96.0f), [this] { WatchAdsForDoubleGolds(); });

    goldShowEffect = &GetGameObject().AddComponent<GoldShowEffect>();
    goldShowEffect->CreateWidgets(card, Vec2(0.0f, WHEEL_Y));
}

bool PanelDailyGifts::IsShown() const {
    return P::IsShown(panel);
}

float PanelDailyGifts::WheelDegrees() const {
    return spinWheelBackground != nullptr ? spinWheelBackground->rotation : 0.0f;
}

void PanelDailyGifts::SetWheel(float degrees) {
    if (spinWheelBackground != nullptr) spinWheelBackground->rotation = Wrapped(degrees);
}

void PanelDailyGifts::ShowPanelDailyGifts(bool isShow) {
    P::Show(panel, isShow);
    if (!isShow) return;
    for (int i = 0; i < GiftRewards::PRIZE_COUNT; ++i)
        TMPDailyGolds[static_cast<size_t>(i)]->text =
            std::to_string(GameConstants::DAILY_GIFT_GOLDS[static_cast<size_t>(i)]);
    SetLamps();
    isSpun_ = isSpinning_ = isPaid_ = isClosing_ = false;
    dailyGiftGoldAmount = 0;
    if (TMPResultGolds != nullptr) TMPResultGolds->text.clear();
    buttonActivatorSpin.SetButton(true, true);
    buttonActivatorClose.SetButton(true, true);
    doubleGolds.Reset(false);
}

void PanelDailyGifts::SetLamps() {
    // Before this gift is paid, so the last gift day is the previous one.
    if (GiftRewards::IsStreakBroken()) GameData::DefaultDataControl::Instance().ResetPlayedInARowDates();
    const int lit = GiftRewards::LitLamps();
    for (int i = 0; i < LAMPS; ++i)
        daysInARowLights[static_cast<size_t>(i)]->color = i < lit ? LAMP_ON : LAMP_OFF;
}

void PanelDailyGifts::Update() {
    doubleGolds.Refresh();
}

void PanelDailyGifts::SpinWheell() {
    // One spin per showing: a second tap finds it spun.
    if (isSpun_ || isClosing_ || !IsShown()) return;
    isSpun_ = true;
    P::Click();
    buttonActivatorSpin.SetButton(false, true);
    buttonActivatorClose.SetButton(false, true);
    StartRoutine(Spin());
}

engine::Routine PanelDailyGifts::Spin() {
    isSpinning_ = true;
    SetWheel(spinStartDegrees ? *spinStartDegrees : GetEngine().GetRandom().Range(0.0f, 360.0f));
    float elapsed = 0.0f;
    while (elapsed < SPIN_SECONDS) {
        co_await engine::WaitNextFrame();
        const float dt = GetTime().deltaTime;
        elapsed += dt;
        SetWheel(WheelDegrees() + std::max(SPIN_SECONDS - elapsed, 0.0f) * dt * SLOW_DOWN);
    }
    isSpinning_ = false;
    dailyGiftGoldAmount = GiftRewards::WheelPrize(WheelDegrees());
    GiftRewards::PayDailyGift(dailyGiftGoldAmount);
    isPaid_ = true;
    P::RefreshGold();
    if (goldShowEffect != nullptr) goldShowEffect->Play(dailyGiftGoldAmount);
    co_await engine::WaitSeconds(RESULT_DELAY);
    Paid();
}

void PanelDailyGifts::Paid() {
    if (TMPResultGolds != nullptr && !doubleGolds.IsTaken())
        TMPResultGolds->text = "+" + std::to_string(dailyGiftGoldAmount);
    doubleGolds.Open();
    if (!isClosing_) buttonActivatorClose.SetButton(true, true);
}

void PanelDailyGifts::WatchAdsForDoubleGolds() {
    if (!isPaid_) return;
    const int prize = dailyGiftGoldAmount;
    engine::Ref<PanelDailyGifts> self(this);
    doubleGolds.Ask(
        *this, Constants::RewardType::DOUBLE_GOLDS_DAILY_GIFT_SPIN,
        [self](bool isEarned) {
            if (PanelDailyGifts* p = self.Get()) p->GiveRevard(isEarned);
        },
        // Watched to the end after the menu went away: the prize is still doubled.
        [prize] { GiftRewards::PayDailyGiftDouble(prize); });
}

void PanelDailyGifts::GiveRevard(bool isGiveReward) {
    if (!isPaid_ || !doubleGolds.Answered(isGiveReward)) return;
    GiftRewards::PayDailyGiftDouble(dailyGiftGoldAmount);
    P::RefreshGold();
    if (TMPResultGolds != nullptr) TMPResultGolds->text = "+" + std::to_string(2 * dailyGiftGoldAmount);
    if (goldShowEffect != nullptr) goldShowEffect->Play(dailyGiftGoldAmount);
}

void PanelDailyGifts::CloseDailyGift() {
    if (isClosing_ || isSpinning_ || !IsShown()) return;
    isClosing_ = true;
    P::Click();
    buttonActivatorClose.SetButton(false, true);
    ShowPanelDailyGifts(false);
    if (onClosed) onClosed();
}

}  // namespace Menu
