#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "data/CountriesDataControl.h"
#include "enemies/WeaponControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LimbMotion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "foundation/EnumTraits.h"
#include "foundation/GameConstants.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/LooksFlags.h"
#include "scenes/LooksTextures.h"
#include "weapons/WeaponEnemy.h"
#include "weapons/WeaponGrenadeEnemy.h"

using Constants::EnemyTypes;

namespace {

// Searches depth first and starts with the root itself, so the first match in child order wins
// when names repeat; null when there is none.
engine::Object* FindChild(engine::Object& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (engine::Transform* c : root.GetTransform().Children())
        if (engine::Object* found = FindChild(c->GetGameObject(), name)) return found;
    return nullptr;
}

// Climbs from the object through its parents until there are none left. An object counts as being
// under itself.
bool IsUnder(const engine::Object& o, const engine::Object& ancestor) {
    for (const engine::Transform* t = &o.GetTransform(); t != nullptr; t = t->Parent())
        if (&t->GetGameObject() == &ancestor) return true;
    return false;
}

// The pictures of two flags differ somewhere.
bool Differ(const engine::TextureImage& a, const engine::TextureImage& b) {
    // Sizes are compared before the pixels, so images of different shape count as different even
    // if their bytes agree.
    return a.width != b.width || a.height != b.height || a.rgba != b.rgba;
}

// White means 250 or more in red, green and blue; alpha is not looked at. An image of eight pixels
// or fewer in either direction has no inside and counts as white.
bool IsAllWhite(const engine::TextureImage& image) {
    // The dark edge aside: the inside of the picture.
    for (int y = 4; y < image.height - 4; ++y) {
        for (int x = 4; x < image.width - 4; ++x) {
            // Four bytes a pixel, row by row: in an image 100 wide, x = 5 and y = 4 give (400 + 5)
            // * 4 = 1620.
            const size_t i = static_cast<size_t>((y * image.width + x) * 4);
            if (image.rgba[i] < 250 || image.rgba[i + 1] < 250 || image.rgba[i + 2] < 250) return false;
        }
    }
    return true;
}

class EnemyLooks : public battle_test::BattleTest {};

}  // namespace

TEST_F(EnemyLooks, EveryKindIsASoldierWhoseArmsHoldItsGunModelsAndWhoseGunPointsStayOutOfTheModel) {
    Boot();
    engine::Engine& e = Engine();
    // Runs over the enum's own table, so a kind added there is tested without a change here.
    for (const auto& entry : Constants::EnumTraits<EnemyTypes>::ENTRIES) {
        SCOPED_TRACE(std::string(entry.name));
        engine::Object& o =
            e.Instantiate(*Scenes::EnemyTemplates::Enemy(entry.value), engine::Vec3(0.0f), engine::QUAT_IDENTITY);
        engine::Object* body = FindChild(o, "Enemy Body");
        ASSERT_NE(body, nullptr);
        auto limbs = body->GetComponentsInChildren<engine::LimbMotion>(true);
        // A multiset keeps duplicates, so a soldier with two left arms or a fifth limb fails,
        // where a plain set could hide it.
        std::multiset<engine::LimbRole> roles;
        for (auto* l : limbs) roles.insert(l->role);
        EXPECT_EQ(roles, (std::multiset<engine::LimbRole>{engine::LimbRole::LEG_LEFT, engine::LimbRole::LEG_RIGHT,
                                                           engine::LimbRole::ARM_LEFT, engine::LimbRole::ARM_RIGHT}));
        auto* weapons = o.GetComponent<EnemyControl::WeaponControl>();
        ASSERT_NE(weapons, nullptr);
        for (int slot = 0; slot < EnemyControl::WeaponControl::SLOT_COUNT; ++slot) {
            GameWeapons::WeaponEnemy* gun = weapons->weapons[static_cast<size_t>(slot)];
            engine::Object* model = weapons->weaponModels[static_cast<size_t>(slot)];
            ASSERT_NE(gun, nullptr);
            ASSERT_NE(model, nullptr) << "slot " << slot;
            // The model hangs below its gun, so it moves along with it, while the gun's object
            // stays when the model is switched off.
            EXPECT_TRUE(IsUnder(*model, gun->GetGameObject()));
            EXPECT_FALSE(model->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
            // Putting the model away must leave the points bullets start from.
            EXPECT_FALSE(IsUnder(gun->bulletSourcePoint->GetGameObject(), *model));
            // Were a point part of the model, hiding the model would switch off the place where
            // shots begin.
            EXPECT_FALSE(IsUnder(gun->muzzlePoint->GetGameObject(), *model));
            for (auto* l : limbs) {
                if (l->role != engine::LimbRole::ARM_LEFT && l->role != engine::LimbRole::ARM_RIGHT) continue;
                bool held = false;
                // An arm lists all the models it is raised for, and one match is enough. Both arms
                // must know the model of each slot.
                for (const auto& h : l->heldWith) held = held || h.Get() == model;
                EXPECT_TRUE(held) << "slot " << slot;
            }
        }
        // The ghost is see-through all over (its guns aside), every other kind is solid.
        bool anySolid = false;
        for (auto* r : body->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            bool onGun = false;
            // Gun parts are left out because the ghost carries solid guns; counting them would
            // make it look solid.
            for (auto* gun : weapons->weapons) onGun = onGun || IsUnder(r->GetGameObject(), gun->GetGameObject());
            if (!onGun) anySolid = anySolid || !r->SharedMaterial()->transparent;
        }
        // Holds in both directions: one solid body part fails the ghost, and a body without any
        // fails the other kinds.
        EXPECT_EQ(anySolid, entry.value != EnemyTypes::GHOST);
        e.Destroy(&o);
    }
    Frames(1);
}

TEST_F(EnemyLooks, TheGunIsPutAwayWhileASmokeBombIsInHandAndComesBackAfterTheThrow) {
    Boot();
    engine::Engine& e = Engine();
    engine::Object* root = nullptr;
    engine::Object* model = nullptr;
    GameWeapons::WeaponGrenadeEnemy* thrower = nullptr;
    {
        // The enemy's weapon control alone, with one gun model and the smoker's bombs.
        engine::Engine::ConstructionScope scope(e);
        // The parts are linked inside the scope and no frame runs until it has closed, so the
        // weapon control meets its model and the thrower its bomb template from the first frame
        // on.
        root = &e.CreateObject("Soldier");
        model = &e.CreateObject("Model", &root->GetTransform());
        engine::Object& hand = e.CreateObject("Grenade", &root->GetTransform());
        thrower = &hand.AddComponent<GameWeapons::WeaponGrenadeEnemy>();
        thrower->grenadeTemplate = Scenes::EnemyTemplates::SmokeBomb();
        root->AddComponent<EnemyControl::WeaponControl>().weaponModels[0] = model;
    }
    // Shows the gun in its normal state first; otherwise a model that was hidden all along would
    // pass the next check.
    Frames(2);
    EXPECT_TRUE(model->ActiveSelf());
    thrower->Shot(Constants::BulletTypes::NONE, engine::Vec3(4.0f, 0.0f, 4.0f));
    ASSERT_NE(thrower->GrenadeInHand(), nullptr);
    // The bomb is in hand as soon as Shot returns, but the model is put away only during the next
    // frame.
    Frames(1);
    EXPECT_FALSE(model->ActiveSelf()) << "no gun shows beside the bomb in hand";
    // The release time in frames with three to spare: half a second would give 30 + 3 = 33.
    Frames(static_cast<int>(Constants::GamePlayConstants::THROW_GRENADE_RELEASE_TIME * 60.0f) + 3);
    EXPECT_EQ(thrower->GrenadeInHand(), nullptr);
    EXPECT_TRUE(model->ActiveSelf()) << "the gun is back once the bomb has left the hand";
}

TEST_F(EnemyLooks, EveryCountryHasAFlagOfItsOwnAndAnUnknownNameStillGetsABanner) {
    Start();
    const auto& names = GameData::CountriesDataControl::Instance().ALPHABETICAL;
    ASSERT_FALSE(names.empty());
    std::vector<std::string> missing;
    for (const std::string& n : names)
        if (!Scenes::Looks::HasFlagDesign(n)) missing.push_back(n);
    EXPECT_TRUE(missing.empty()) << missing.front();

    // A few flags that share colours still come out apart; none is a blank. (Monaco's
    // flag is Indonesia's in another shape, so it cannot be told apart at one size.)
    const std::vector<std::string> alike = {"France", "Russia", "Netherlands", "Italy", "Ireland", "Japan",
                                            "Poland", "Indonesia", "Denmark", "Switzerland"};
    std::vector<engine::TextureImage> pictures;
    for (const std::string& n : alike) {
        SCOPED_TRACE(n);
        pictures.push_back(Scenes::Looks::MakeFlag(n));
        EXPECT_FALSE(IsAllWhite(pictures.back()));
        for (size_t i = 0; i + 1 < pictures.size(); ++i) EXPECT_TRUE(Differ(pictures[i], pictures.back())) << alike[i];
    }
    EXPECT_FALSE(IsAllWhite(Scenes::Looks::MakeFlag("Nowhere")));
    EXPECT_TRUE(Differ(Scenes::Looks::MakeFlag("Nowhere"), Scenes::Looks::MakeFlag("Elsewhere")));

    // The library knows every country's flag by the id the screens ask for.
    engine::TextureLibrary library;
    Scenes::Looks::RegisterFlags(library, {"Nowhere"});
    for (const std::string& n : names) EXPECT_TRUE(library.Has("flag/" + n)) << n;
    EXPECT_TRUE(library.Has("flag/Nowhere"));
}

// The ground repeats its tile over the whole area: where one tile meets the next the
// colours must change no more than between any two neighbouring pixels inside it.
TEST(GroundLooks, EveryGroundTileMeetsItsNeighboursWithoutASeam) {
    constexpr int SIZE = 256;
    for (const auto& entry : Constants::EnumTraits<Constants::GroundTypes>::ENTRIES) {
        const engine::TextureImage img = Scenes::Looks::MakeGround(entry.value, SIZE);
        ASSERT_EQ(img.width, SIZE);
        auto at = [&](int x, int y, int ch) {
            return static_cast<float>(img.rgba[(static_cast<size_t>(y) * SIZE + static_cast<size_t>(x)) * 4 + ch]);
        };
        // Mean colour step across one column boundary (x to x + 1, wrapping) and one row boundary.
        auto columnStep = [&](int x) {
            float sum = 0.0f;
            for (int y = 0; y < SIZE; ++y)
                for (int ch = 0; ch < 3; ++ch) sum += std::abs(at(x, y, ch) - at((x + 1) % SIZE, y, ch));
            return sum / SIZE;
        };
        auto rowStep = [&](int y) {
            float sum = 0.0f;
            for (int x = 0; x < SIZE; ++x)
                for (int ch = 0; ch < 3; ++ch) sum += std::abs(at(x, y, ch) - at(x, (y + 1) % SIZE, ch));
            return sum / SIZE;
        };
        float columns = 0.0f, rows = 0.0f;
        for (int i = 0; i < SIZE - 1; ++i) {
            columns += columnStep(i);
            rows += rowStep(i);
        }
        columns /= SIZE - 1;
        rows /= SIZE - 1;
        EXPECT_LT(columnStep(SIZE - 1), columns * 1.5f + 1.0f) << entry.name << ": a seam where tiles meet side by side";
        EXPECT_LT(rowStep(SIZE - 1), rows * 1.5f + 1.0f) << entry.name << ": a seam where tiles meet end to end";
    }
}
