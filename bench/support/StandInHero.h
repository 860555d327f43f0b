#pragma once
// The hero as the AI benches need it: a kinematic capsule on the hero layer with
// the Hero component, standing still where it is put.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "scenes/BattleLayers.h"

namespace bench {

inline engine::Object& MakeStandInHero(engine::Engine& e, const engine::Vec3& position) {
    engine::Object& heroObject = e.CreateObject("Hero");
    heroObject.SetTag("Hero");
    heroObject.SetLayer(Scenes::BattleLayers::HERO);
    auto& body = heroObject.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    heroObject.AddComponent<engine::CapsuleCollider>(0.35f, 1.6f).SetCenter(engine::Vec3(0.0f, 0.85f, 0.0f));
    heroObject.AddComponent<HeroControl::Hero>();
    heroObject.GetTransform().SetPosition(position);
    return heroObject;
}

}  // namespace bench
