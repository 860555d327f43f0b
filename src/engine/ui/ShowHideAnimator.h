#pragma once
// Shows and hides a widget with a short slide / fade / scale, driven by the bool
// parameter "IsShow":
//   SetBool("IsShow", true)   the widget is made active at once and animates in;
//   SetBool("IsShow", false)  it animates out and is made inactive when it is fully hidden.
// Changing the parameter half-way turns the animation round from where it is.
// The UI system advances animators at the start of every frame (before pointers
// are handled) by the frame's game time, or by its real time when the settings ask
// for unscaled time, so a pause panel still unfolds while the time scale is 0.
// Other bool parameters are kept (GetBool) but drive nothing.
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/ShowHideSettings.h"

namespace engine {

class Widget;

class ShowHideAnimator {
public:
    static constexpr std::string_view IS_SHOW = "IsShow";

    // Starts shown when the widget is active, hidden otherwise.
    ShowHideAnimator(Widget& widget, const ShowHideSettings& settings);
    ShowHideAnimator(const ShowHideAnimator&) = delete;
    ShowHideAnimator& operator=(const ShowHideAnimator&) = delete;

    ShowHideSettings settings;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void Show() { SetBool(IS_SHOW, true); }
    void Hide() { SetBool(IS_SHOW, false); }
    // Jumps to the end: fully shown (active) or fully hidden (inactive).
    void SetShownImmediately(bool shown);

    // "IsShow" as last set.
    bool IsShowing() const { return target_; }
    bool IsAnimating() const { return target_ ? progress_ < 1.0f : progress_ > 0.0f; }
    // 0 fully hidden .. 1 fully shown, before easing.
    float Progress() const { return progress_; }

    // Moves the animation on by one frame (the UI system calls it).
    void Advance(float gameSeconds, float realSeconds);

    Widget& GetWidget() const { return *widget_; }

private:
    void Apply();

    Widget* widget_;
    float progress_;
    bool target_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
