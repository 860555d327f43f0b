/*
 * Copies its settings to a light found in its object's hierarchy, then schedules the object's
 * removal after the duration, light or no light.
 */
#include "weapons/LightControl.h"

#include "engine/core/Engine.h"
#include "engine/render/Light.h"

namespace GameWeapons {

void LightControl::Start() {
    if (auto* light = GetGameObject().GetComponentInChildren<engine::Light>(true)) {
        light->range = range;
        light->intensity = intensity;
        light->color = lightColor;
    }
    GetEngine().Destroy(&GetGameObject(), duration);
}

}  // namespace GameWeapons
