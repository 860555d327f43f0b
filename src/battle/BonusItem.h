#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/Enums.h"

namespace engine {
class Collider;
class TextMesh;
}  // namespace engine

namespace HeroControl {
class Hero;
}

namespace Game {

// One dropped bonus. It grows in, waits its kind's hide time, shrinks away and
// is gone, unless the hero walks into its trigger first.
class BonusItem : public engine::Component {
public:
    static constexpr float SCALE_TIME = 0.2f;
    // The "+N" of a gold bonus stays this long after the pick-up.
    static constexpr float TEXT_SHOW_TIME = 2.0f;

    explicit BonusItem(Constants::BonusTypes type = Constants::BonusTypes::NONE) : bonusType(type) {}

    // Fixed by the template.
    const Constants::BonusTypes bonusType;
    // Hidden until a gold bonus is picked up; then it leaves the item and shows the gold.
    engine::TextMesh* floatingText = nullptr;
    // Grenades it gives (a grenade bonus gives what its carrier had left).
    int GrenadeCount = 0;
    // Gold it gives.
    int Value = 0;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Picked up: from then on nothing touches it again.
    bool IsCollected() const { return isCollected_; }
    // The size the template gave it, which the life routine scales to and from.
    const engine::Vec3& FullScale() const { return fullScale_; }

private:
    engine::Routine Life();
    engine::Routine Scale(float from, float to);
    void Collect(HeroControl::Hero& hero);
    void ShowGoldText();

    engine::Vec3 fullScale_{1.0f};
    engine::Vec3 textScale_{1.0f};
    bool isCollected_ = false;
};

}  // namespace Game
