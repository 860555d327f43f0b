/*
 * Runs one weapon's reload: Reload resets the count, Tick advances it, and both push the state to
 * the slider, if one is set.
 */
#include "battle/ReloadWeapons.h"

#include "engine/ui/Slider.h"

namespace Game {

void ReloadWeapons::Reload(const HeroControl::BulletData& data) {
    bulletData = data;
    elapsed_ = 0.0f;
    sliderValue = 0.0f;
    isReloading_ = true;
    isHiding = false;
    ShowBar();
}

void ReloadWeapons::SetHide(bool hide) {
    isHiding = hide;
    ShowBar();
}

bool ReloadWeapons::Tick(float deltaTime) {
    if (!isReloading_) return false;
    const float duration = bulletData.RELOAD_TIME;
    // Tested before time is added: with 1 s to reload and 0.5 s frames the bar shows 0, then 0.5,
    // and the third tick returns true.
    if (elapsed_ >= duration) {
        isReloading_ = false;
        isHiding = true;
        ShowBar();
        return true;
    }
    if (!isHiding) sliderValue = duration > 0.0f ? elapsed_ / duration : 1.0f;
    elapsed_ += deltaTime;
    ShowBar();
    return false;
}

void ReloadWeapons::ShowBar() {
    if (slider == nullptr) return;
    slider->SetActive(!isHiding);
    slider->SetValueWithoutNotify(sliderValue);
}

}  // namespace Game
