/*
 * Keeps a value in a range and shows it through fill and handle children. Touches go from
 * BeginDrag and Drag through SetFromScreen to SetNormalizedValue and SetValue, which stores the
 * cleaned value, moves the parts and then notifies if it changed. UpdateParts works from
 * NormalizedValue, so a new value, range or direction needs a call to it before the picture
 * matches.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string name) : Widget(std::move(name)) {
    raycastTarget = true;
    sizeDelta = Vec2(160.0f, 20.0f);
    Image& background = AddChild<Image>("Background", Color(0.25f, 0.25f, 0.25f, 1.0f));
    background.Stretch();
    // The parts are not raycast targets, so a finger on them hits the slider's own rectangle.
    background.raycastTarget = false;
    Image& fill = AddChild<Image>("Fill", Color(1.0f));
    fill.raycastTarget = false;
    Image& handle = AddChild<Image>("Handle", Color(1.0f));
    handle.raycastTarget = false;
    background_ = &background;
    fill_ = &fill;
    handle_ = &handle;
    // UpdateParts skips a fill or handle whose reference is still empty, so this comes after the
    // assignments.
    UpdateParts();
}

float Slider::Clean(float value) const {
    // std::clamp needs its limits in order, and the range may run backwards, such as 10 to 0.
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

void Slider::SetValue(float value) {
    float old = value_;
    SetValueWithoutNotify(value);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
    UpdateParts();
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    // A value of 8 becomes 5 under a new range of 0 to 5, and handlers hear of it.
    SetValue(value_);
    UpdateParts();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it counts as the minimum end.
    if (max_ == min_) return 0.0f;
    return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateParts();
}

void Slider::SetFromScreen(Vec2 screenPosition) {
    UIRect r = ScreenRect();
    float t = 0.0f;
    switch (direction_) {
        case SliderDirection::LEFT_TO_RIGHT:
            t = r.width > 0.0f ? (screenPosition.x - r.x) / r.width : 0.0f;
            break;
        case SliderDirection::RIGHT_TO_LEFT:
            // Measured from the right edge: with the rectangle from 100 to 300, a finger at 150
            // gives 0.75.
            t = r.width > 0.0f ? (r.x + r.width - screenPosition.x) / r.width : 0.0f;
            break;
        case SliderDirection::BOTTOM_TO_TOP:
            t = r.height > 0.0f ? (screenPosition.y - r.y) / r.height : 0.0f;
            break;
        case SliderDirection::TOP_TO_BOTTOM:
            t = r.height > 0.0f ? (r.y + r.height - screenPosition.y) / r.height : 0.0f;
            break;
    }
    SetNormalizedValue(Clamp01(t));
}

void Slider::BeginDrag(const PointerEvent& e) {
    if (!interactable) return;
    SetFromScreen(e.position);
    Widget::BeginDrag(e);
}

void Slider::Drag(const PointerEvent& e) {
    if (!interactable) return;
    SetFromScreen(e.position);
    Widget::Drag(e);
}

void Slider::UpdateParts() {
    float t = NormalizedValue();
    if (Image* fill = fill_.Get()) {
        fill->pivot = Vec2(0.5f);
        fill->anchoredPosition = Vec2(0.0f);
        fill->sizeDelta = Vec2(0.0f);
        switch (direction_) {
            case SliderDirection::LEFT_TO_RIGHT:
                // The anchors alone size the fill: t of 0.25 covers the left quarter.
                fill->anchorMin = {0.0f, 0.0f}, fill->anchorMax = {t, 1.0f};
                break;
            case SliderDirection::RIGHT_TO_LEFT:
                fill->anchorMin = {1.0f - t, 0.0f}, fill->anchorMax = {1.0f, 1.0f};
                break;
            case SliderDirection::BOTTOM_TO_TOP:
                fill->anchorMin = {0.0f, 0.0f}, fill->anchorMax = {1.0f, t};
                break;
            case SliderDirection::TOP_TO_BOTTOM:
                fill->anchorMin = {0.0f, 1.0f - t}, fill->anchorMax = {1.0f, 1.0f};
                break;
        }
    }
    if (Image* handle = handle_.Get()) {
        handle->pivot = Vec2(0.5f);
        handle->anchoredPosition = Vec2(0.0f);
        bool horizontal =
            direction_ == SliderDirection::LEFT_TO_RIGHT || direction_ == SliderDirection::RIGHT_TO_LEFT;
        float along =
            direction_ == SliderDirection::RIGHT_TO_LEFT || direction_ == SliderDirection::TOP_TO_BOTTOM
                ? 1.0f - t
                : t;
        if (horizontal) {
            handle->anchorMin = {along, 0.0f};
            handle->anchorMax = {along, 1.0f};
            // Both anchors share one point along the slider, so handleSize alone sets the length
            // there, while the handle spans the full thickness.
            handle->sizeDelta = {handleSize, 0.0f};
        } else {
            handle->anchorMin = {0.0f, along};
            handle->anchorMax = {1.0f, along};
            handle->sizeDelta = {0.0f, handleSize};
        }
    }
}

}  // namespace engine
