#pragma once
// Brings stored hero and weapon records in line with changed balance numbers
// at start-up while keeping the player's progress: upgrade levels stay and the
// current values are recomputed from them. Sits on the SaveLoad object; each
// operation changes the record in place, writes it when something changed and
// tells whether it did.
#include "data/PlayerRecords.h"
#include "data/WeaponUpgradeRecords.h"
#include "engine/core/Component.h"

namespace Vossil {

class DataChangeControl : public engine::Component {
public:
    bool HeroData(GameData::HeroData& record);
    bool HandGunData(GameData::HandGunUpgradeData& record);
    bool MachineGunData(GameData::MachineGunUpgradeData& record);
    bool ShotGunData(GameData::ShotGunUpgradeData& record);
    bool GaussGun(GameData::GaussGunUpgradeData& record);
    bool MissileRain(GameData::MissileRainUpgradeData& record);
    bool FreezeCircle(GameData::FreezeCircleUpgradeData& record);
};

}  // namespace Vossil
