#include "bot/BotHand.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "hero/BaseInputControl.h"

namespace Bot {

using engine::Vec2;
using engine::Vec3;

namespace {
// Ground units ahead of the hero a swiping finger points at.
constexpr float SWIPE_AHEAD = 2.0f;
// A swipe that turns further than this lifts and comes down again on the hero:
// swiping back towards the start would fall inside the drag threshold.
constexpr float SWIPE_RESTART_COS = 0.5f;
// Directions closer than this are not worth a finger move.
constexpr float STEER_SAME_COS = 0.9962f;
}  // namespace

void BotHand::Bind(engine::Engine& engine, engine::Camera& camera, HeroControl::BaseInputControl& scheme) {
    engine_ = &engine;
    input_ = engine::Input::Of(engine);
    camera_ = &camera;
    scheme_ = &scheme;
    isSwipe_ = HeroControl::BaseInputControl::IsSwipe(scheme.selectedControlType);
    stickRest_ = ChooseStickRest();
}

void BotHand::BeginFrame(int64_t frame) {
    next_ = frame + 1;
    if (steer_ == SteerState::DOWN && IsSteerFingerDragging()) steer_ = SteerState::DRAGGING;
    if (steerLiftWanted_) StopSteering();
}

bool BotHand::IsOnScreen(Vec2 p) const {
    const float w = static_cast<float>(engine_->ScreenWidth());
    const float h = static_cast<float>(engine_->ScreenHeight());
    return p.x >= 2.0f && p.y >= 2.0f && p.x <= w - 2.0f && p.y <= h - 2.0f;
}

bool BotHand::IsOverInterface(Vec2 screen) const {
    const engine::UISystem* ui = engine_ != nullptr ? engine::UISystem::Of(*engine_) : nullptr;
    return ui != nullptr && ui->IsPointerOverUI(screen);
}

std::optional<Vec2> BotHand::FreeTapPoint(const Vec3& world, const Vec3& from, float planeHeight) const {
    if (camera_ == nullptr) return std::nullopt;
    for (float t : {1.0f, 0.8f, 0.6f, 0.45f, 0.3f}) {
        Vec3 p = from + (world - from) * t;
        // The tap is read where the camera ray meets the touch plane.
        p.y = planeHeight;
        const Vec3 s = camera_->WorldToScreenPoint(p);
        const Vec2 point(s.x, s.y);
        if (IsOnScreen(point) && !IsOverInterface(point)) return point;
    }
    return std::nullopt;
}

bool BotHand::CanTap() const { return input_ != nullptr && next_ >= tapFree_ && next_ >= pressFree_; }

void BotHand::Tap(Vec2 screen) {
    if (!CanTap()) return;
    input_->Script().Tap(next_, TAP_FINGER, screen);
    tapFree_ = next_ + 2;
    ++taps_;
}

bool BotHand::CanPress() const {
    if (input_ == nullptr || next_ < tapFree_ || next_ < pressFree_) return false;
    // A press during the steering finger's first frames would hide them from the hero.
    return steer_ != SteerState::DOWN;
}

bool BotHand::Press(const engine::Widget& button) {
    if (!CanPress() || !button.ActiveInHierarchy()) return false;
    const Vec2 p = button.ScreenRect().Center();
    input_->Script().Tap(next_, PRESS_FINGER, p);
    pressFree_ = next_ + 2;
    ++presses_;
    return true;
}

bool BotHand::IsSteerFingerDragging() const {
    if (scheme_ == nullptr) return false;
    for (const HeroControl::TouchData& data : scheme_->touchDatas) {
        if (!data.IS_EMPTY && data.FINGER_ID == STEER_FINGER) return data.IS_MOVE;
    }
    return false;
}

std::optional<Vec2> BotHand::ChooseStickRest() const {
    const float w = static_cast<float>(engine_->ScreenWidth());
    const float h = static_cast<float>(engine_->ScreenHeight());
    // Where a left thumb rests; the whole reach of the stick must be clear of the interface.
    for (Vec2 f : {Vec2(0.22f, 0.22f), Vec2(0.3f, 0.3f), Vec2(0.5f, 0.25f), Vec2(0.5f, 0.5f), Vec2(0.3f, 0.6f)}) {
        const Vec2 rest(f.x * w, f.y * h);
        bool clear = IsOnScreen(rest) && !IsOverInterface(rest);
        for (int i = 0; i < 16 && clear; ++i) {
            const float a = static_cast<float>(i) * 0.3926991f;
            const Vec2 p = rest + Vec2(std::cos(a), std::sin(a)) * (STICK_REACH + 4.0f);
            clear = IsOnScreen(p) && !IsOverInterface(p);
        }
        if (clear) return rest;
    }
    return std::nullopt;
}

void BotHand::MoveSteerFinger(Vec2 position) {
    if (position == steerPosition_) return;
    input_->Script().Move(next_, STEER_FINGER, position);
    steerPosition_ = position;
}

void BotHand::Steer(Vec2 worldDirection, const Vec3& heroPosition) {
    if (input_ == nullptr) return;
    const float length = glm::length(worldDirection);
    if (length < 1e-4f) {
        StopSteering();
        return;
    }
    steerLiftWanted_ = false;
    const Vec2 direction = worldDirection / length;
    if (isSwipe_) {
        SteerSwipe(direction, heroPosition);
    } else {
        SteerJoystick(direction);
    }
}

void BotHand::SteerJoystick(Vec2 direction) {
    if (!stickRest_) return;
    // The stick reads screen axes as ground axes (screen up is the area's forward).
    const Vec2 target = *stickRest_ + direction * STICK_REACH;
    if (steer_ == SteerState::UP) {
        // A finger changes phase once a frame: no new down in the frame of the lift.
        if (next_ < pressFree_ || next_ <= steerUpFrame_) return;
        input_->Script().Down(next_, STEER_FINGER, *stickRest_);
        input_->Script().Move(next_ + 1, STEER_FINGER, target);
        steer_ = SteerState::DOWN;
        steerDownFrame_ = next_;
        steerStart_ = *stickRest_;
        steerPosition_ = target;
        steerDirection_ = direction;
        return;
    }
    if (next_ <= steerDownFrame_ + 1) return;
    if (glm::dot(direction, steerDirection_) > STEER_SAME_COS) return;
    MoveSteerFinger(target);
    steerDirection_ = direction;
}

void BotHand::SteerSwipe(Vec2 direction, const Vec3& heroPosition) {
    if (camera_ == nullptr) return;
    const Vec3 ahead = heroPosition + Vec3(direction.x, 0.0f, direction.y) * SWIPE_AHEAD;
    const Vec3 s0 = camera_->WorldToScreenPoint(heroPosition);
    const Vec3 s1 = camera_->WorldToScreenPoint(ahead);
    const Vec2 start(s0.x, s0.y);
    const Vec2 target(s1.x, s1.y);
    if (steer_ != SteerState::UP && glm::dot(direction, steerDirection_) < SWIPE_RESTART_COS) {
        StopSteering();
        return;
    }
    if (steer_ == SteerState::UP) {
        if (next_ < pressFree_ || next_ <= steerUpFrame_ || !IsOnScreen(start) || IsOverInterface(start) ||
            !IsOnScreen(target) || IsOverInterface(target) || glm::distance(start, target) < STICK_REACH)
            return;
        input_->Script().Down(next_, STEER_FINGER, start);
        input_->Script().Move(next_ + 1, STEER_FINGER, target);
        steer_ = SteerState::DOWN;
        steerDownFrame_ = next_;
        steerStart_ = start;
        steerPosition_ = target;
        steerDirection_ = direction;
        return;
    }
    if (next_ <= steerDownFrame_ + 1) return;
    // Near its start the finger no longer steers; over the interface it would stop the frame.
    if (glm::distance(target, steerStart_) < STICK_REACH || !IsOnScreen(target) || IsOverInterface(target)) return;
    MoveSteerFinger(target);
    steerDirection_ = direction;
}

void BotHand::StopSteering() {
    if (steer_ == SteerState::UP || input_ == nullptr) {
        steerLiftWanted_ = false;
        return;
    }
    if (next_ <= steerDownFrame_ + 1 || !IsSteerFingerDragging()) {
        // Not a drag yet: a lift now would fire. Push it well past the threshold and
        // lift once the hero's controls have seen the drag.
        steerLiftWanted_ = true;
        if (next_ > steerDownFrame_ + 1) {
            const Vec2 away = steerPosition_ - steerStart_;
            const float d = glm::length(away);
            MoveSteerFinger(steerStart_ + (d > 1e-3f ? away / d : Vec2(1.0f, 0.0f)) * (STICK_REACH + 4.0f));
        }
        return;
    }
    input_->Script().Up(next_, STEER_FINGER, steerPosition_);
    steer_ = SteerState::UP;
    steerUpFrame_ = next_;
    steerLiftWanted_ = false;
}

}  // namespace Bot
