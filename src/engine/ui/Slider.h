#pragma once
// A value between a minimum and a maximum, shown as a fill bar with a handle.
// The slider makes its three parts as children ("Background", "Fill", "Handle");
// colour or hide them as needed. A finger that comes down on the slider sets the
// value at once from its position along the slider, and dragging goes on setting it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class SliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

class Slider : public Widget {
public:
    explicit Slider(std::string name = "Slider");
    WidgetKind Kind() const override { return WidgetKind::SLIDER; }

    bool interactable = true;
    // Values are rounded to whole numbers (level bars).
    bool wholeNumbers = false;
    // Handle width (along the slider) in canvas units.
    float handleSize = 20.0f;
    // Runs with the new value whenever SetValue or a drag changes it.
    UIEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Keeps the value inside the new range (notifying when that changes it).
    void SetRange(float minValue, float maxValue);
    // 0..1 between minimum and maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    Image* Background() const { return background_.Get(); }
    Image* Fill() const { return fill_.Get(); }
    Image* Handle() const { return handle_.Get(); }

    bool HandlesPointer() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool UsesDragThreshold() const override { return false; }
    void BeginDrag(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;

private:
    float Clean(float value) const;
    void SetFromScreen(Vec2 screenPosition);
    void UpdateParts();

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    SliderDirection direction_ = SliderDirection::LEFT_TO_RIGHT;
    Ref<Image> background_;
    Ref<Image> fill_;
    Ref<Image> handle_;
};

}  // namespace engine
