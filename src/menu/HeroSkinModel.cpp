#include "menu/HeroSkinModel.h"

#include <cmath>

#include "audio/MaterialTextureMovement.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

namespace Menu {

using engine::Vec3;

void HeroSkinModel::SetSkin(Constants::SKINS skin) {
    skin_ = skin;
    if (paint) paint(skin);
}

void HeroSkinModel::Start() {
    // Drawn once for the screen's life.
    period_ = engine::SharedRandom().Range(PERIOD_SHORTEST, PERIOD_LONGEST);
    if (period_ >= PERIOD_LONGEST) period_ = PERIOD_SHORTEST;
    Choose(0);
}

void HeroSkinModel::Choose(int choice) {
    choice_ = choice;
    const auto i = static_cast<size_t>(choice);
    if (animator != nullptr) {
        animator->SetInteger("Random", choice);
        animator->SetBool("IsRun", choice > 0);
        animator->SetFloat("RunMultipler", RUN_SPEEDS[i]);
    }
    if (platform != nullptr) platform->SetScrollSpeed(PLATFORM_SPEEDS[i]);
}

void HeroSkinModel::Update() {
    elapsed_ += GetTime().deltaTime;
    if (elapsed_ <= period_) return;
    elapsed_ = 0.0f;
    Choose(engine::SharedRandom().Range(0, 3));
}

void HeroSkinModel::LateUpdate() {
    if (camera == nullptr || figure == nullptr || stage == nullptr) return;
    const engine::UIRect r = stage->ScreenRect();
    const float screenHeight = static_cast<float>(GetEngine().ScreenHeight());
    if (r.height <= 0.0f || screenHeight <= 0.0f) return;
    // Feet at the stage's lower part, on a plane at a fixed depth before the camera.
    const engine::Transform& eye = camera->GetGameObject().GetTransform();
    const float depth = 8.0f;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vec2(r.Center().x, r.y + r.height * 0.16f));
    const Vec3 forward = eye.Forward();
    const float along = depth / std::max(0.05f, glm::dot(ray.direction, forward));
    figure->SetPosition(ray.origin + ray.direction * along);
    // World units a screen pixel covers at that depth, then the figure's scale.
    const float worldPerPixel = 2.0f * depth * std::tan(camera->fieldOfView * 0.5f * engine::DEG2RAD) / screenHeight;
    const float scale = r.height * fill * worldPerPixel / figureHeight;
    figure->SetLocalScale(Vec3(scale));
}

}  // namespace Menu
