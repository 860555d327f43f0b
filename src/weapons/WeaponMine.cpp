/*
 * Lays a mine at the target point if it is near enough and holds no mine yet, and reports a
 * refusal through IsMineAreaAvailable.
 */
#include "weapons/WeaponMine.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace GameWeapons {

using engine::Vec3;

void WeaponMine::Shot(Constants::BulletTypes, Vec3 targetPos) {
    IsMineAreaAvailable = true;
    if (IsInsideMineCreateArea(targetPos) && !IsThereMine(targetPos)) {
        CreateMine(targetPos);
    } else {
        IsMineAreaAvailable = false;
    }
}

bool WeaponMine::IsInsideMineCreateArea(Vec3 targetPos) const {
    // A point exactly on the radius is refused, and height counts in the distance.
    return glm::distance(targetPos, GetTransform().Position()) < MINE_CREATE_AREA_RADIUS;
}

bool WeaponMine::IsThereMine(Vec3 targetPos) const {
    // Starts 2 above the point and runs 10 down, so it reaches 8 below it; COLLIDE lets the ray
    // hit trigger colliders too.
    return engine::Physics::Raycast(targetPos + Vec3(0.0f, MINE_RAY_HEIGHT, 0.0f), -engine::VEC3_UP, MINE_RAY_LENGTH,
                                    layerMine, engine::QueryTriggerInteraction::COLLIDE);
}

void WeaponMine::CreateMine(Vec3 targetPos) {
    if (mineTemplate) GetEngine().Instantiate(*mineTemplate, targetPos, engine::QUAT_IDENTITY);
}

void WeaponMine::ShowArea(bool isShow) {
    if (mineCreateArea != nullptr) mineCreateArea->SetActive(isShow);
}

}  // namespace GameWeapons
