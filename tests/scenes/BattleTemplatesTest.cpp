#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "area/Obstacle.h"
#include "area/ObstacleCreator.h"
#include "area/ObstacleResources.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/StandardModules.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/BattleLayers.h"
#include "scenes/BattleTemplates.h"

using Scenes::BattleLayers;

TEST(BattleLayers, NamedOnceAndOnlyTheHeroCollectsBonuses) {
    engine::Engine e;
    // Called twice on purpose: a repeated setup must leave the same names on the same layers.
    BattleLayers::Setup(e.GetLayers());
    BattleLayers::Setup(e.GetLayers());
    auto& layers = e.GetLayers();
    EXPECT_EQ(layers.NameToLayer("Obstacle"), BattleLayers::OBSTACLE);
    EXPECT_EQ(layers.NameToLayer("Enemy"), BattleLayers::ENEMY);
    EXPECT_EQ(layers.NameToLayer("Hero"), BattleLayers::HERO);
    EXPECT_EQ(layers.NameToLayer("Ground"), BattleLayers::GROUND);
    EXPECT_EQ(layers.NameToLayer("Border"), BattleLayers::BORDER);
    EXPECT_TRUE(layers.Collides(BattleLayers::BONUS, BattleLayers::HERO));
    EXPECT_FALSE(layers.Collides(BattleLayers::BONUS, BattleLayers::ENEMY));
    EXPECT_FALSE(layers.Collides(BattleLayers::BULLET, BattleLayers::BULLET));
    EXPECT_TRUE(layers.Collides(BattleLayers::BULLET, BattleLayers::OBSTACLE));
    EXPECT_TRUE(layers.Collides(BattleLayers::HERO, BattleLayers::BORDER));
}

TEST(BattleTemplates, ObstacleFoldersHoldEveryShippedSizeWithCollidersOnTheObstacleLayer) {
    Scenes::BattleTemplates::RegisterObstacles();
    engine::Engine e;
    // The bare engine gets its modules here because this test asks the physics about colliders,
    // which the tests of tags and layers do without.
    engine::AddStandardModules(e);
    BattleLayers::Setup(e.GetLayers());
    for (const char* folder : {"Desert", "Semi Grass", "Snow"}) {
        auto templates = Game::ObstacleResources::LoadAll(folder);
        ASSERT_FALSE(templates.empty()) << folder;
        std::set<Constants::ObstacleSizeType> sizes;
        for (const auto& t : templates) {
            sizes.insert(t.size);
            EXPECT_NE(t.size, Constants::ObstacleSizeType::_3X2) << "that size has no footprint";
            // Placed at the origin without rotation, so that the collider's x and z line up with
            // the footprint taken for RIGHT below.
            engine::Object& o = e.Instantiate(*t.tmpl, engine::Vec3(0.0f), engine::QUAT_IDENTITY);
            EXPECT_EQ(o.Tag(), "Obstacle");
            EXPECT_EQ(o.Layer(), BattleLayers::OBSTACLE);
            ASSERT_NE(o.GetComponent<Game::Obstacle>(), nullptr);
            // The size listed with the template and the one its component reports must agree, or
            // the creator would reserve the wrong cells.
            EXPECT_EQ(o.GetComponent<Game::Obstacle>()->GetObstacleSizeType(), t.size) << t.tmpl->name;
            auto* box = o.GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr) << t.tmpl->name;
            EXPECT_FALSE(o.GetComponentsInChildren<engine::MeshRenderer>().empty());
            // The collider stays inside the footprint: a free neighbour cell stays free.
            auto g = Game::ObstacleCreator::GetObstacleGrid(t.size, Constants::Directions::RIGHT);
            // The footprint's extent is its highest cell index plus one: cells (0, 0), (1, 0) and
            // (2, 0) give 3 by 1. Starting from zero works because the indices count upwards from
            // there.
            float cellsX = 0.0f, cellsZ = 0.0f;
            for (const auto& c : g.Target) {
                cellsX = std::max(cellsX, static_cast<float>(c.x + 1));
                cellsZ = std::max(cellsZ, static_cast<float>(c.y + 1));
            }
            // Strictly less, with one cell taken as one unit: a collider as wide as its footprint
            // would touch the next cell.
            EXPECT_LT(box->Size().x, cellsX) << t.tmpl->name;
            EXPECT_LT(box->Size().z, cellsZ) << t.tmpl->name;
            // And it is found by the grid's obstacle test.
            EXPECT_TRUE(engine::Physics::CheckSphere(engine::Vec3(0.0f, 0.1f, 0.0f), 0.1f,
                                                     BattleLayers::Mask(BattleLayers::OBSTACLE)))
                << t.tmpl->name;
            e.Destroy(&o);
        }
        // Several templates may share a size; the set counts each size once, so six means that
        // none is lacking in this folder.
        EXPECT_EQ(sizes.size(), 6u) << folder << " lacks a footprint size";
    }
}

// Every sight line runs between eye points 1.0 above the ground, and a bullet flies
// at about that height: what looks like cover has to stop both, and look as high.
TEST(BattleTemplates, EveryObstacleStopsSightLinesAtEyeHeightAndLooksAtLeastCoverHigh) {
    constexpr float COVER = 1.2f;
    constexpr float EYE = 1.0f;
    Scenes::BattleTemplates::RegisterObstacles();
    engine::Engine e;
    engine::AddStandardModules(e);
    BattleLayers::Setup(e.GetLayers());
    const uint32_t obstacles = BattleLayers::Mask(BattleLayers::OBSTACLE);
    for (const char* folder : {"Desert", "Semi Grass", "Snow"}) {
        for (const auto& t : Game::ObstacleResources::LoadAll(folder)) {
            engine::Object& o = e.Instantiate(*t.tmpl, engine::Vec3(0.0f), engine::QUAT_IDENTITY);
            auto* box = o.GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr) << t.tmpl->name;
            EXPECT_GE(box->Center().y + box->Size().y * 0.5f, COVER) << t.tmpl->name;
            float top = 0.0f;
            for (engine::MeshRenderer* r : o.GetComponentsInChildren<engine::MeshRenderer>()) {
                engine::Vec3 lo, hi;
                r->WorldBounds(lo, hi);
                top = std::max(top, hi.y);
            }
            EXPECT_GE(top, COVER) << t.tmpl->name << " looks lower than the cover it gives";
            // Across the footprint both ways, and a little above the eye.
            for (float y : {EYE, EYE + 0.15f}) {
                EXPECT_TRUE(engine::Physics::Linecast(engine::Vec3(-4.0f, y, 0.0f), engine::Vec3(4.0f, y, 0.0f),
                                                      obstacles))
                    << t.tmpl->name << " at " << y;
                EXPECT_TRUE(engine::Physics::Linecast(engine::Vec3(0.0f, y, -4.0f), engine::Vec3(0.0f, y, 4.0f),
                                                      obstacles))
                    << t.tmpl->name << " at " << y;
            }
            e.Destroy(&o);
        }
    }
}

TEST(BattleTemplates, GroundsBorderAndHero) {
    engine::Engine e;
    auto grounds = Scenes::BattleTemplates::Grounds();
    std::set<std::string> names;
    for (const auto& g : grounds) {
        ASSERT_TRUE(g);
        engine::Object& o = e.Instantiate(*g);
        EXPECT_EQ(o.Tag(), "Ground");
        EXPECT_EQ(o.Layer(), BattleLayers::GROUND);
        names.insert(g->name);
    }
    // Names are collected in a set, so two grounds with the same name would bring the count below
    // six.
    EXPECT_EQ(names.size(), 6u);
    engine::Object& border = e.Instantiate(*Scenes::BattleTemplates::Border());
    EXPECT_EQ(border.Tag(), "Border");
    EXPECT_NE(border.GetComponent<engine::BoxCollider>(), nullptr);
    engine::Object& hero = e.Instantiate(*Scenes::BattleTemplates::Hero());
    EXPECT_EQ(hero.Tag(), "Hero");
    std::set<std::string> parts;
    // Gathers the names of the objects that carry a mesh. A further visible part with another name
    // would fail the comparison as much as a missing one.
    for (auto* m : hero.GetComponentsInChildren<engine::MeshRenderer>())
        parts.insert(m->GetGameObject().Name());
    EXPECT_EQ(parts, (std::set<std::string>{"Body", "Head"}));
    EXPECT_EQ(Scenes::BattleTemplates::SkinMaterials().size(), 9u);
}
