#pragma once
#include "engine/core/Template.h"
#include "foundation/GameConstants.h"
#include "weapons/BaseWeapons.h"

namespace GameWeapons {

// The hero's mines: laid at a tapped point close around the hero.
class WeaponMine : public BaseWeapons {
public:
    static constexpr float MINE_RAY_HEIGHT = 2.0f;
    static constexpr float MINE_RAY_LENGTH = 10.0f;

    float MINE_CREATE_AREA_RADIUS = Constants::GamePlayConstants::MINE_CREATE_AREA_RADIUS;
    engine::TemplateRef mineTemplate;
    // The disc around the hero that shows where mines may be laid.
    engine::Object* mineCreateArea = nullptr;
    uint32_t layerMine = 0;

    using BaseWeapons::Shot;
    void Shot(Constants::BulletTypes type, engine::Vec3 targetPos) override;
    bool IsInsideMineCreateArea(engine::Vec3 targetPos) const;
    bool IsThereMine(engine::Vec3 targetPos) const;
    void CreateMine(engine::Vec3 targetPos);
    void ShowArea(bool isShow);
    void TakeInHand() override { ShowArea(true); }
    void PutAway() override { ShowArea(false); }
};

}  // namespace GameWeapons
