#pragma once
// The balance data for lookup: the countries and the first hero and weapon
// entries of the document. Read-only once loaded.
#include <vector>

#include "data/BalanceData.h"
#include "data/GameDataLoader.h"
#include "foundation/Singleton.h"

namespace GameData {

class GameDataControl : public Singleton<GameDataControl> {
public:
    // As long as the document's country list; entries 0..99 are the targets,
    // later entries stay empty (those countries are only named, on the
    // globe and the flag list, and never fought).
    std::vector<Country> COUNTRIES;
    GameData::Hero HERO;
    GameData::HandGun HAND_GUN;
    GameData::MachineGun MACHINE_GUN;
    GameData::ShotGun SHOT_GUN;
    GameData::GaussGun GAUSS_GUN;
    GameData::MissileRain MISSILE_RAIN;
    GameData::Grenade GRENADE;
    GameData::FreezeCircle FREEZE_CIRCLE;
    GameData::Mine MINE;

    // Takes the loader's parsed document and fills the tables from it.
    void LoadData(GameDataLoader& loader);
    void LoadGameData();

    bool IsLoaded() const { return isLoaded_; }
    // The whole document as loaded (empty before loading).
    const RootObject& Root() const { return root_; }

private:
    RootObject root_;
    bool isLoaded_ = false;
};

}  // namespace GameData
