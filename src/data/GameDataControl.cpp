/*
 * Copies the loader's parsed document into lookup tables. LoadData() must store the root before
 * calling LoadGameData(), which reads only that stored copy.
 */
#include "data/GameDataControl.h"

#include <algorithm>

#include "foundation/GameConstants.h"

namespace GameData {

namespace {
// An empty list gives a default-built entry, because front() on an empty vector is undefined.
template <class T>
T FirstOf(const std::vector<T>& entries) {
    return entries.empty() ? T{} : entries.front();
}
}  // namespace

void GameDataControl::LoadData(GameDataLoader& loader) {
    root_ = loader.Root;
    isLoaded_ = loader.IsLoaded();
    LoadGameData();
}

void GameDataControl::LoadGameData() {
    const RootObject& root = Root();
    COUNTRIES.assign(root.Countries.size(), Country{});
    // The smaller count keeps the copy within both lists: 60 countries copy 60, 120 copy the first
    // 100.
    const size_t targets =
        std::min(root.Countries.size(), static_cast<size_t>(Constants::GameConstants::TOTAL_TARGET_COUNTRY));
    std::copy_n(root.Countries.begin(), targets, COUNTRIES.begin());
    HERO = FirstOf(root.Hero);
    HAND_GUN = FirstOf(root.HandGun);
    MACHINE_GUN = FirstOf(root.MachineGun);
    SHOT_GUN = FirstOf(root.ShotGun);
    GAUSS_GUN = FirstOf(root.GaussGun);
    MISSILE_RAIN = FirstOf(root.MissileRain);
    GRENADE = FirstOf(root.Grenade);
    FREEZE_CIRCLE = FirstOf(root.FreezeCircle);
    MINE = FirstOf(root.Mine);
}

}  // namespace GameData
