/*
 * Answers sight, aim and timing questions about an enemy kind for one stored difficulty. The
 * getters that take a kind first turn away a value outside the known range. Those with an easy
 * variant then pick the easy rookie figures if they apply, and the general tables serve the rest.
 * The first-battle getters need neither a kind nor a loaded difficulty.
 */
#include "enemies/ConstantsLoader.h"

#include "data/DefaultDataControl.h"
#include "foundation/EnemyConstants.h"

namespace EnemyControl {

using Constants::EnemyConstants;
using Constants::EnemyConstantsEasy;
using Constants::EnemyTypes;

namespace {

// Relies on ROOKIE and BOSS being the two ends of the enum; a kind numbered above BOSS would get
// the zero answers below.
bool IsKnownKind(EnemyTypes kind) {
    const int k = static_cast<int>(kind);
    return k >= static_cast<int>(EnemyTypes::ROOKIE) && k <= static_cast<int>(EnemyTypes::BOSS);
}

std::vector<float> ToList(const Constants::TimeTable& table) {
    return std::vector<float>(table.begin(), table.end());
}

}  // namespace

void ConstantsLoader::LoadDifficulty() {
    gameDifficulty = GameData::DefaultDataControl::Instance().GameDifficulty;
}

bool ConstantsLoader::IsEasyRookie(EnemyTypes kind) const {
    return kind == EnemyTypes::ROOKIE && gameDifficulty == Constants::DifficultyTypes::EASY;
}

float ConstantsLoader::GetViewAngle(EnemyTypes kind) const {
    if (!IsKnownKind(kind)) return 0.0f;
    if (IsEasyRookie(kind)) return EnemyConstantsEasy::VIEW_ANGLE_ROOKIE;
    return EnemyConstants::ViewAngle(kind);
}

float ConstantsLoader::GetAimDeviationRadius(EnemyTypes kind) const {
    if (!IsKnownKind(kind)) return 0.0f;
    if (IsEasyRookie(kind)) return EnemyConstantsEasy::AIM_DEVIATION_RADIUS_ROOKIE;
    return EnemyConstants::AimDeviationRadius(kind);
}

// An unknown kind gets a list holding one zero, not an empty list, so a random draw from it still
// has an item.
std::vector<float> ConstantsLoader::GetThinkTime(EnemyTypes kind) const {
    if (!IsKnownKind(kind)) return {0.0f};
    if (IsEasyRookie(kind)) return ToList(EnemyConstantsEasy::THINK_TIME_ROOKIE);
    return ToList(EnemyConstants::ThinkTimes(kind));
}

// There is no easy variant here: a rookie waits by the same table at every difficulty.
std::vector<float> ConstantsLoader::GetWaitingTime(EnemyTypes kind) const {
    if (!IsKnownKind(kind)) return {0.0f};
    return ToList(EnemyConstants::WaitingTimes(kind));
}

float ConstantsLoader::GetViewAngleFirstBattle() { return EnemyConstantsEasy::VIEW_ANGLE_ROOKIE; }

float ConstantsLoader::GetAimDeviationRadiusFirstBattle() { return EnemyConstantsEasy::AIM_DEVIATION_RADIUS_ROOKIE; }

std::vector<float> ConstantsLoader::GetThinkTimeFirstBattle() { return ToList(EnemyConstantsEasy::THINK_TIME_ROOKIE); }

}  // namespace EnemyControl
