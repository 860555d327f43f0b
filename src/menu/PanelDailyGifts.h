#pragma once
// The daily gift: a wheel of eight prizes spun once per showing. It stops where
// its slow-down takes it and pays the prize under the pointer, recording the
// day with the gold; an advertisement can double the prize once. Five lamps
// show the days of the play-in-a-row streak.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "menu/ButtonActivator.h"
#include "menu/DoubleGoldOffer.h"
#include "menu/GiftRewards.h"

namespace engine {
class Button;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Menu {

class GoldShowEffect;

class PanelDailyGifts : public SceneSingleton<PanelDailyGifts> {
public:
    static constexpr float SPIN_SECONDS = 2.5f;
    // Degrees per second lost every second: 1500 deg/s at the start, 0 at the end.
    static constexpr float SLOW_DOWN = 600.0f;
    static constexpr float RESULT_DELAY = 0.25f;
    static constexpr int LAMPS = 5;

    void CreateWidgets(engine::Widget& root);
    void Update() override;

    void ShowPanelDailyGifts(bool isShow);
    void SpinWheell();
    void WatchAdsForDoubleGolds();
    void GiveRevard(bool isGiveReward);
    void CloseDailyGift();

    bool IsShown() const;
    bool IsSpinning() const { return isSpinning_; }
    bool IsPaid() const { return isPaid_; }
    // The wheel's turn now, degrees in [0, 360).
    float WheelDegrees() const;
    // Where the pointer is on screen (above the wheel's top).
    engine::Widget* Pointer() const { return pointer_; }

    // Runs when the panel closes (the home menu's next start screen).
    std::function<void()> onClosed;
    // The angle the next spin starts from instead of a random one (tests, pictures).
    std::optional<float> spinStartDegrees;

    engine::Widget* panel = nullptr;
    engine::Image* spinWheelBackground = nullptr;
    GoldShowEffect* goldShowEffect = nullptr;
    std::array<engine::Text*, GiftRewards::PRIZE_COUNT> TMPDailyGolds{};
    engine::Text* TMPResultGolds = nullptr;
    engine::Button* buttonSpin = nullptr;
    engine::Button* buttonDoubleGolds = nullptr;
    engine::Button* buttonClose = nullptr;
    ButtonActivator buttonActivatorSpin;
    DoubleGoldOffer doubleGolds;
    ButtonActivator buttonActivatorClose;
    std::array<engine::Image*, LAMPS> daysInARowLights{};
    int dailyGiftGoldAmount = 0;

private:
    engine::Routine Spin();
    void Paid();
    void SetLamps();
    void SetWheel(float degrees);

    engine::Widget* pointer_ = nullptr;
    bool isSpun_ = false;
    bool isSpinning_ = false;
    bool isPaid_ = false;
    bool isClosing_ = false;
};

}  // namespace Menu
