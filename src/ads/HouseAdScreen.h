#pragma once
// The local provider's advertisement on screen: a canvas above every other one
// whose full-screen backing takes every touch, the offer with its picture, a
// countdown in real seconds (the game is stopped underneath) and then a close
// button. A rewarded one can be skipped before its countdown ends, for no reward.
#include <functional>
#include <string>

#include "ads/HouseAd.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
class Widget;
}  // namespace engine

namespace ADS {

class HouseAdScreen : public engine::Component {
public:
    // Above every canvas the game makes.
    static constexpr int SORT_ORDER = 30000;

    struct Callbacks {
        // The countdown ran out while the advertisement was up.
        std::function<void()> completed;
        // The player closed it.
        std::function<void()> closed;
    };

    void Build(engine::Canvas& canvas);
    void Open(int adId, bool isRewarded, float countdownSeconds, const HouseAd& offer, Callbacks callbacks);
    // Takes it down without telling anyone (the advertisement was dropped).
    void Close();
    void Update() override;

    bool IsOpen() const { return isOpen_; }
    int AdId() const { return adId_; }
    bool IsCountdownDone() const { return isCountdownDone_; }
    float SecondsLeft() const { return secondsLeft_; }

    engine::Widget* blocker = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* tagText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* lineText = nullptr;
    engine::Text* countdownText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* closeButtonText = nullptr;

private:
    void PlayerClosed();
    void ShowCountdown();

    Callbacks callbacks_;
    bool isOpen_ = false;
    bool isRewarded_ = false;
    bool isCountdownDone_ = false;
    float secondsLeft_ = 0.0f;
    int adId_ = 0;
};

}  // namespace ADS
