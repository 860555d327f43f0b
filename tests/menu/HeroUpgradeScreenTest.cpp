// The hero screen through taps: upgrade rows, the maxed state, the skins.
#include "ShopFixture.h"
#include "data/ShopControl.h"
#include "menu/HeroUpgradePanel.h"

#include <set>

#include "audio/MaterialTextureMovement.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/EnumTraits.h"
#include "menu/HeroSkinModel.h"
#include "scenes/BattleTemplates.h"

namespace {

using Constants::HeroUpgradeType;
using Constants::PopupType;
using Constants::SceneIndex;
using Constants::SKINS;
using GameData::ShopControl;
using Menu::HeroUpgradePanel;

class HeroScreen : public shop_test::ShopFixture {
protected:
    engine::Button& Upgrade(HeroUpgradeType type) {
        return dynamic_cast<engine::Button&>(*W(HeroUpgradePanel::RowName(type)).Find("Upgrade"));
    }
    SKINS Shown() { return engine_->Find("Canvas UI")->GetComponent<HeroUpgradePanel>()->CurrentSkin(); }
};

TEST_F(HeroScreen, AnUpgradeIsChargedOnceAndTheLastOneLeavesAFullBarAndADeadButton) {
    const int price = ShopControl::HeroUpgradePrice(HeroUpgradeType::LIFE);
    Hero().LIFE_CURRENT = Hero().LIFE_MAX - Hero().LIFE_SINGLE_UPGRADE_VALUE;
    SetGold(price);
    Open(SceneIndex::HERO_UPGRADE);
    Tap(Upgrade(HeroUpgradeType::LIFE));
    ASSERT_EQ(Popups().Type(), PopupType::HERO_UPGRADE_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_EQ(Hero().LIFE_CURRENT, Hero().LIFE_MAX);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_EQ(Label(Upgrade(HeroUpgradeType::LIFE)), "MAX!");
    EXPECT_FALSE(Upgrade(HeroUpgradeType::LIFE).interactable);
    auto* fill = W(HeroUpgradePanel::RowName(HeroUpgradeType::LIFE)).FindDeep("Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::Image*>(fill)->fillAmount, 1.0f);
}

TEST_F(HeroScreen, ShortGoldOpensTheNotEnoughGoldPopup) {
    SetGold(ShopControl::HeroUpgradePrice(HeroUpgradeType::SPEED) - 1);
    const int speed = Hero().SPEED_CURRENT;
    Open(SceneIndex::HERO_UPGRADE);
    Tap(Upgrade(HeroUpgradeType::SPEED));
    EXPECT_EQ(Popups().Type(), PopupType::NOT_ENOUGH_GOLD);
    EXPECT_EQ(Hero().SPEED_CURRENT, speed);
}

TEST_F(HeroScreen, SkinArrowsWrapBothWaysAndALockedSkinIsOnlyShown) {
    Open(SceneIndex::HERO_UPGRADE);
    ASSERT_EQ(Shown(), SKINS::BLUE);
    Tap(W("Skin Left"));
    EXPECT_EQ(Shown(), SKINS::YELLOW);
    EXPECT_TRUE(W("Unlock Skin").ActiveSelf());
    EXPECT_EQ(Hero().SKIN, SKINS::BLUE) << "the worn skin stays";
    Tap(W("Skin Right"));
    EXPECT_EQ(Shown(), SKINS::BLUE);
    EXPECT_FALSE(W("Unlock Skin").ActiveSelf());
}

TEST_F(HeroScreen, UnlockingWearsTheSkinAndHidesTheButton) {
    SetGold(ShopControl::SkinPrice());
    Open(SceneIndex::HERO_UPGRADE);
    Tap(W("Skin Right"));
    ASSERT_EQ(Shown(), SKINS::GREEN);
    Tap(W("Unlock Skin"));
    ASSERT_EQ(Popups().Type(), PopupType::UNLOCK_SKIN_CONFIRM);
    DoubleTap(W("Popup Confirm"));
    EXPECT_EQ(Hero().SKIN, SKINS::GREEN);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_FALSE(W("Unlock Skin").ActiveSelf());
}

}  // namespace

// The skins screen's figure, through the arrows: the 3D model wears the browsed
// skin, stands inside its place on the screen, and idles between standing,
// walking and running with the grass scrolling to match.
namespace {

class HeroFigure : public shop_test::ShopFixture {};

TEST_F(HeroFigure, TheModelWearsTheBrowsedSkinStandsInItsPlaceAndIdlesWithTheGrass) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine_->SetScreenSize(w, h);
        Open(Constants::SceneIndex::HERO_UPGRADE);
        engine::Object* figure = engine_->Find("Skin Figure");
        ASSERT_NE(figure, nullptr);
        auto* model = figure->GetComponent<Menu::HeroSkinModel>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Skin(), Hero().SKIN);
        Tap(W("Skin Right"));
        auto* panel = engine_->Find("Canvas UI")->GetComponent<Menu::HeroUpgradePanel>();
        EXPECT_EQ(model->Skin(), panel->CurrentSkin());
        EXPECT_NE(model->Skin(), Hero().SKIN) << "a locked skin is shown, not worn";
        const auto skins = Scenes::BattleTemplates::SkinMaterials();
        engine::Object* torso = figure->GetTransform().Find("Hero Body/Body") != nullptr
                                    ? &figure->GetTransform().Find("Hero Body/Body")->GetGameObject()
                                    : nullptr;
        ASSERT_NE(torso, nullptr);
        const engine::MaterialRef& worn = torso->GetComponent<engine::MeshRenderer>()->SharedMaterial();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->color, skins[Constants::EnumIndex(model->Skin())]->color);

        // Its feet stand inside the stage on the screen.
        auto* camera = engine_->Find("Main Camera")->GetComponent<engine::Camera>();
        const engine::Vec3 feet = camera->WorldToScreenPoint(figure->GetTransform().Position());
        const engine::UIRect stage = panel->SkinStage()->ScreenRect();
        EXPECT_TRUE(stage.Contains(engine::Vec2(feet.x, feet.y))) << feet.x << "," << feet.y;

        // The idle choice changes only after its period, and the grass follows it.
        EXPECT_GE(model->Period(), Menu::HeroSkinModel::PERIOD_SHORTEST);
        EXPECT_LT(model->Period(), Menu::HeroSkinModel::PERIOD_LONGEST);
        auto* grass = figure->GetTransform().Find("Grass Platform")->GetGameObject().GetComponent<Game::MaterialTextureMovement>();
        std::set<int> seen;
        for (int second = 0; second < 40; ++second) {
            Tick(60);
            seen.insert(model->Choice());
            EXPECT_FLOAT_EQ(grass->scrollSpeed, Menu::HeroSkinModel::PLATFORM_SPEEDS[static_cast<size_t>(model->Choice())]);
        }
        EXPECT_GE(seen.size(), 2u) << "the hero does more than stand";
    }
}

}  // namespace
