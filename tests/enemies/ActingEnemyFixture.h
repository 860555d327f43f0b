#pragma once
// Soldiers that act: the battle's action queue, path finding on the area, the
// physics world, a hero with a body that aims can hit, and the debug log with
// every tag on. There is no "AI Control": tests hand the decisions over
// themselves, as the AI would, so the decision managers never interfere.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "ai/DecideReturn.h"
#include "battle/ActionManager.h"
#include "enemies/ActionCancel.h"
#include "enemies/ActionControl.h"
#include "enemies/DecideImplementation.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyAnimation.h"
#include "enemies/EnemyMovement.h"
#include "enemies/ThreadControl.h"
#include "enemies/WeaponControl.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/DebugC.h"
#include "hero/Hero.h"
#include "hero/HeroHooks.h"
#include "navigation/PathFinder.h"
#include "navigation/PathRequestManager.h"

namespace enemy_test {

using Constants::DecideMoves;
using Constants::DecideRoots;
using Constants::DecideShots;
using Constants::DecideWaits;
using Constants::EnemyTypes;
using Constants::GridValues;
using engine::Vec2i;
using engine::Vec3;

class ActingEnemyTest : public EnemyTest {
protected:
    static constexpr float DT = 0.02f;

    void SetUp() override {
        EnemyTest::SetUp();
        HeroControl::HeroHooks::Reset();
        engine::AddStandardModules(E());
        E().CreateObject("Action Manager").AddComponent<Game::ActionManager>();
        engine::Object& areaObject = control->GetGameObject();
        areaObject.AddComponent<AStar::PathFinder>();
        areaObject.AddComponent<AStar::PathRequestManager>();

        heroObject->SetTag("Hero");
        heroObject->SetLayer(Scenes::BattleLayers::HERO);
        heroObject->AddComponent<engine::CapsuleCollider>(0.35f, 1.6f).SetCenter(Vec3(0.0f, 0.85f, 0.0f));
        hero = &heroObject->AddComponent<HeroControl::Hero>();
        HideHero();

        auto& debug =
            E().CreateObject("Debug").AddComponent<Vossil::DebugC>((folder_.Path() / "none.json").string());
        for (Vossil::Filter& f : debug.debugLog.filtersData.filters)
            f.IS_ENABLE = true;
        E().Tick(DT);
    }

    void TearDown() override { HeroControl::HeroHooks::Reset(); }

    // Nobody can see the hero down there.
    void HideHero() { heroObject->GetTransform().SetPosition(Vec3(0.0f, -100.0f, 0.0f)); }
    void PutHero(const Vec3& at) { heroObject->GetTransform().SetPosition(at); }

    static engine::Quat Yaw(float degrees) { return engine::AngleAxis(degrees, engine::VEC3_UP); }

    // A soldier at its spawn point, before its first frame. It does not think on its own.
    EnemyControl::BaseEnemy& Spawn(EnemyTypes kind, const Vec3& at, float yaw = 0.0f) {
        attack->EnemyTypeOrder.push_back(kind);
        creator->SetAvailableEnemyStartPos(1);
        creator->CreateEnemy();
        EnemyControl::BaseEnemy& e = *creator->GetActiveEnemies().back();
        e.GetTransform().SetPositionAndRotation(at, Yaw(yaw));
        e.F.IS_TEST_ENABLE = true;
        return e;
    }

    // A soldier that has walked in and stands at `at`, facing `yaw`.
    EnemyControl::BaseEnemy& Soldier(EnemyTypes kind, const Vec3& at, float yaw = 0.0f) {
        const Vec3 back = Yaw(yaw) * engine::VEC3_FORWARD * area->CharacterAreaDimension;
        EnemyControl::BaseEnemy& e = Spawn(kind, at - back, yaw);
        WalkIn({&e}, DT);
        return e;
    }

    static AI::DecideReturn Wait(DecideWaits wait) {
        AI::DecideReturn d;
        d.Root = DecideRoots::WAIT;
        d.Wait = wait;
        return d;
    }
    static AI::DecideReturn Shot(DecideShots shot) {
        AI::DecideReturn d;
        d.Root = DecideRoots::SHOT;
        d.Shot = shot;
        return d;
    }
    static AI::DecideReturn Move(DecideMoves move, const Vec3& target, bool isNeedFindPath = true) {
        AI::DecideReturn d;
        d.Root = DecideRoots::MOVE;
        d.Move = move;
        d.TargetMovePosition = target;
        d.IsNeedFindPath = isNeedFindPath;
        return d;
    }

    // Hands a decision over as the AI does: into the enemy's record, then the callback.
    static void Decide(EnemyControl::BaseEnemy& e, const AI::DecideReturn& decide) {
        e.F.DECIDE = decide;
        e.threadControl->OnThinkDone(e.F.DECIDE);
    }

    void Frame() { E().Tick(DT); }
    // Frames until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f) {
        for (float t = 0.0f; t < maxSeconds; t += DT) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    double Now() { return E().GetTime().time; }

    // Seeds the shared generator with the first seed whose next draws satisfy the wish.
    static void SeedSoThat(const std::function<bool(engine::Random&)>& wish) {
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            engine::Random probe(seed);
            if (wish(probe)) {
                engine::SharedRandom().InitState(seed);
                return;
            }
        }
        FAIL() << "no seed gives the wanted draws";
    }

    static bool IsActing(EnemyControl::BaseEnemy& e) {
        return e.actionControl->DecideCurrentRoot() != DecideRoots::NONE;
    }

    static float YawOf(const EnemyControl::BaseEnemy& e) {
        const Vec3 f = e.GetTransform().Forward();
        float yaw = glm::degrees(std::atan2(f.x, f.z));
        return yaw < 0.0f ? yaw + 360.0f : yaw;
    }

    static bool Drawn(EnemyControl::BaseEnemy& e) {
        for (auto* r : e.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->GetGameObject().Name() == "Torso") return r->Enabled();
        return false;
    }

    int CountCells(GridValues value) const {
        int n = 0;
        for (int x = 0; x < area->GridCountX; ++x)
            for (int y = 0; y < area->GridCountY; ++y)
                n += area->GetGridValue(x, y) == value ? 1 : 0;
        return n;
    }

    engine::Object& Wall(const Vec3& at, const Vec3& size = Vec3(4.0f, 3.0f, 0.5f)) {
        engine::Object& o = E().CreateObject("Wall");
        o.SetTag("Obstacle");
        o.SetLayer(Scenes::BattleLayers::OBSTACLE);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
        return o;
    }

    static size_t CountLines(const engine::LogCapture& log, const std::string& text) {
        size_t n = 0;
        for (const auto& line : log.Lines())
            n += line.text == text ? 1 : 0;
        return n;
    }

    HeroControl::Hero* hero = nullptr;
};

}  // namespace enemy_test
