#pragma once
// A prepared data folder and a shop scene driven through the engine's input:
// taps and drags at the screen places of named widgets.
#include <string>

#include "data/DataTestSupport.h"
#include "data/HeroDataControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "engine/ui/UISystem.h"
#include "menu/PopupHost.h"
#include "scenes/ShopScenes.h"

namespace shop_test {

class ShopFixture : public data_test::DataTest {
protected:
    void SetUp() override {
        Start();
        engine_ = &run_->Engine();
        input_ = &engine_->AddModule<engine::Input>();
        ui_ = &engine_->AddModule<engine::UISystem>();
        Scenes::RegisterShopScenes(*engine_);
        engine_->RegisterScene(Constants::SceneIndex::MENU, "Menu", [](engine::Scene&) {});
    }

    void Open(int scene) {
        engine_->LoadScene(scene);
        Tick(2);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_->Tick(1.0f / 60.0f);
    }
    GameData::HeroData& Hero() { return GameData::HeroDataControl::Instance().HERO_DATA; }
    void SetGold(int gold) {
        Hero().GOLD = gold;
        GameData::HeroDataControl::Instance().SaveHeroData();
    }

    engine::Canvas& Canvas() {
        engine::Object* o = engine_->Find("Canvas UI");
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<engine::Canvas>();
    }
    // A widget by a path of names under the canvas ("Content/Weapon List/...") or
    // the first one with that name.
    engine::Widget& W(const std::string& path) {
        engine::Widget* w = Canvas().Root().Find(path);
        if (w == nullptr) w = Canvas().Root().FindDeep(path);
        EXPECT_NE(w, nullptr) << path;
        return *w;
    }
    engine::Vec2 Centre(engine::Widget& w) { return w.ScreenRect().Center(); }
    void TapAt(engine::Vec2 p) {
        input_->FingerDown(0, p);
        Tick();
        input_->FingerUp(0, p);
        Tick();
    }
    void Tap(engine::Widget& w) { TapAt(Centre(w)); }
    // Two quick taps: down and up twice within two frames.
    void DoubleTap(engine::Widget& w) {
        const engine::Vec2 p = Centre(w);
        input_->FingerDown(0, p);
        input_->FingerUp(0, p);
        Tick();
        input_->FingerDown(1, p);
        input_->FingerUp(1, p);
        Tick();
    }
    void DragTo(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        input_->FingerDown(0, from);
        Tick();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input_->FingerMove(0, from + (to - from) * t);
            Tick();
        }
        input_->FingerUp(0, to);
        Tick();
    }
    void Drag(engine::Widget& from, engine::Widget& to) { DragTo(Centre(from), Centre(to)); }

    Menu::PopupHost& Popups() {
        return *engine_->Find("Canvas UI")->GetComponent<Menu::PopupHost>();
    }
    std::string Label(engine::Widget& button) {
        auto* text = button.FindAs<engine::Text>("Label");
        return text != nullptr ? text->text : "";
    }

    engine::Engine* engine_ = nullptr;
    engine::Input* input_ = nullptr;
    engine::UISystem* ui_ = nullptr;
};

}  // namespace shop_test
