/*
 * Sets up a tinted rectangle that takes raycasts by default; SetFill stores the fill's shape and
 * leaves the 0..1 clamp to SetFillAmount.
 */
#include "engine/ui/Image.h"

namespace engine {

Image::Image(std::string name, Color colour) : Widget(std::move(name)), color(colour) {
    raycastTarget = true;
}

void Image::SetFill(FillType type, float amount, FillOrigin origin, bool clockwise) {
    fillType = type;
    fillOrigin = origin;
    fillClockwise = clockwise;
    SetFillAmount(amount);
}

void Image::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

}  // namespace engine
