#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace Tutorial {

// A drawn hand showing what to do with the screen: press and drag a joystick,
// tap, or drag with one finger while tapping with another. It draws on the
// training panel's finger layer and takes its widgets with it when destroyed.
class FingerAnimate : public engine::Component {
public:
    enum class Gesture { DRAG, TAP, TWO_FINGERS };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Gesture gesture = Gesture::TAP;
    std::string handSprite = "circle";
    std::string ringSprite = "ring";
    // Where the (first) hand presses: 0..1 of the screen, from the bottom left.
    engine::Vec2 anchor{0.5f};
    // How far the dragging hand travels, in canvas units.
    engine::Vec2 dragBy{0.0f, 220.0f};
    // Where the second hand taps, for two fingers.
    engine::Vec2 secondAnchor{0.7f, 0.6f};
    // One cycle of the gesture, in seconds.
    float period = 1.6f;

    // What is shown now, for the looks and for tests; the canvas may go first
    // when the scene ends.
    engine::Ref<engine::Widget> root;
    std::vector<engine::Image*> hands;
    std::vector<engine::Image*> rings;

private:
    engine::Image& AddHand(engine::Vec2 at);
    engine::Image& AddRing(engine::Vec2 at, float size);
    void Press(size_t hand, float t);

    std::vector<engine::Vec2> handHome_;
    float elapsed_ = 0.0f;
};

}  // namespace Tutorial
