/*
 * Moves one progress value between 0 (hidden) and 1 (shown) and writes the matching offset, alpha
 * and scale into the widget. SetBool picks the direction, Advance steps progress towards it, and
 * Apply turns progress into the widget's motion fields. The widget stays active through an
 * animated hide and is switched off when progress reaches 0.
 */
#include "engine/ui/ShowHideAnimator.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace engine {

ShowHideAnimator::ShowHideAnimator(Widget& widget, const ShowHideSettings& s)
    : settings(s),
      widget_(&widget),
      progress_(widget.ActiveSelf() ? 1.0f : 0.0f),
      target_(widget.ActiveSelf()) {
    bools_[std::string(IS_SHOW)] = target_;
    Apply();
}

void ShowHideAnimator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
    if (name != IS_SHOW) return;
    if (value) {
        // Someone hid the widget behind the animator's back: show it from hidden.
        if (!widget_->ActiveSelf()) progress_ = 0.0f;
        widget_->SetActive(true);
        target_ = true;
    } else {
        target_ = false;
        // Hiding a widget that is already inactive has nothing to animate, so progress drops to 0
        // and IsAnimating turns false.
        if (!widget_->ActiveSelf()) progress_ = 0.0f;
    }
    if (settings.duration <= 0.0f) {
        SetShownImmediately(value);
        return;
    }
    Apply();
}

bool ShowHideAnimator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void ShowHideAnimator::SetShownImmediately(bool shown) {
    bools_[std::string(IS_SHOW)] = shown;
    target_ = shown;
    progress_ = shown ? 1.0f : 0.0f;
    widget_->SetActive(shown);
    Apply();
}

void ShowHideAnimator::Advance(float gameSeconds, float realSeconds) {
    if (!IsAnimating()) return;
    float dt = settings.unscaledTime ? realSeconds : gameSeconds;
    // A duration set to 0 mid-way finishes on the next step; otherwise 1/60 s of 0.25 s moves
    // progress by about 0.067.
    float step = settings.duration > 0.0f ? dt / settings.duration : 1.0f;
    progress_ = std::clamp(progress_ + (target_ ? step : -step), 0.0f, 1.0f);
    // Tiny leftovers of float steps count as done, so 15 frames of 1/60 s finish a 0.25 s show.
    if (target_ && progress_ > 1.0f - 1e-5f) progress_ = 1.0f;
    if (!target_ && progress_ < 1e-5f) progress_ = 0.0f;
    if (!target_ && progress_ <= 0.0f) widget_->SetActive(false);
    Apply();
}

void ShowHideAnimator::Apply() {
    float t = progress_;
    // Eases in and out with the ends kept: 0.25 becomes about 0.156, 0.5 stays 0.5.
    if (settings.ease == ShowHideEase::SMOOTH) t = t * t * (3.0f - 2.0f * t);
    widget_->motionOffset_ = settings.hiddenOffset * (1.0f - t);
    widget_->motionAlpha_ = settings.hiddenAlpha + (1.0f - settings.hiddenAlpha) * t;
    widget_->motionScale_ = settings.hiddenScale + (Vec2(1.0f) - settings.hiddenScale) * t;
}

}  // namespace engine
