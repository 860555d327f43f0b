// The real battle scene drawn by the desktop backend, offscreen: every ground
// type reads as its own kind of land, the soldiers and the obstacles stand out
// from it, explosions leave a crater on the ground, and the panels sit on
// backgrounds of their own. KARVELON_LOOKS_DIR=DIR keeps every picture taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "battle/GameControl.h"
#include "battle/PanelDefeat.h"
#include "battle/PanelGameStart.h"
#include "battle/PanelHelp.h"
#include "battle/PanelPause.h"
#include "battle/PanelVictory.h"
#include "battle/PanelWeaponSelect.h"
#include "data/CountriesDataControl.h"
#include "data/DataTestSupport.h"
#include "data/DefaultDataControl.h"
#include "data/HeroDataControl.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/Constants.h"
#include "hero/HeroHooks.h"
#include "hero/WeaponControl.h"
#include "scenes/BattleScene.h"
#include "scenes/Looks.h"
#include "weapons/ExplosionDeathControl.h"
#include "weapons/GrenadeControl.h"
#include "weapons/WeaponGrenadeHero.h"

// The software GL driver's threads make the leak checker's stop-the-world crash
// at exit; the same game code runs leak-checked in the windowless suites.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

using Constants::GroundTypes;
using Constants::WeaponTypesHero;
using engine::Vec2;
using engine::Vec3;

// No display: SDL draws through EGL offscreen and plays sound to nowhere.
class NoDisplayEnvironment : public ::testing::Environment {
public:
    // googletest runs a global environment's SetUp before the first test, so the variables are in
    // place before a backend starts SDL. The last argument of setenv replaces values already
    // there; with a display present they are left alone.
    void SetUp() override {
        if (!engine::SdlBackend::DisplayAvailable()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        engine::Log::SetStderrLevel(engine::LogLevel::ERROR);
    }
};
// The initialiser registers the environment during static initialisation, ahead of RUN_ALL_TESTS.
// googletest takes ownership of the object and deletes it, so nothing here may do so.
const auto* const noDisplay = ::testing::AddGlobalTestEnvironment(new NoDisplayEnvironment);

// A colour with channels from 0 to 255, kept as floats so that medians and differences need no
// casts.
struct Rgb {
    float r = 0, g = 0, b = 0;
    // The weights add up to 1, so the result stays on the 0 to 255 scale: (100, 50, 0) gives 30 +
    // 30 + 0 = 60.
    float Luma() const { return r * 0.3f + g * 0.6f + b * 0.1f; }
    // Straight-line distance in colour space, from 0 to about 442 between black and white. (10,
    // 20, 30) and (13, 24, 30) are 5 apart. The colour limits in the tests below are on this
    // scale.
    float Distance(const Rgb& o) const {
        return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
    }
};

// Owns the pixels of one frame, so a test can run more frames and still compare an earlier picture
// with a later one.
class Picture {
public:
    explicit Picture(engine::PngImage image) : img_(std::move(image)) {}
    int Width() const { return img_.width; }
    int Height() const { return img_.height; }
    // Counted from the bottom-left corner, as the engine counts.
    Rgb At(int x, int y) const {
        // A point outside the picture reads the nearest edge pixel instead of memory beyond the
        // buffer. The image must not be empty, since clamp needs its upper bound to be at least 0.
        x = std::clamp(x, 0, img_.width - 1);
        y = std::clamp(y, 0, img_.height - 1);
        // Rows are stored top first while y counts upwards, hence the flip: in a picture 720 high,
        // y = 0 reads row 719. The cast widens the product before it is multiplied, and each pixel
        // takes four bytes, of which alpha is ignored.
        const uint8_t* p = &img_.rgba[(static_cast<size_t>(img_.height - 1 - y) * img_.width + x) * 4];
        return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
    }
    Rgb At(Vec2 p) const {
        return At(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    // The middle value of each channel over a grid of points in the rectangle.
    Rgb Median(int x0, int y0, int x1, int y1, int step = 6) const {
        // The channels are collected and ranked apart, so the result may be a mix that no single
        // pixel has. The rectangle must contain at least one grid point, because the middle
        // element is read without a check for an empty list.
        std::vector<float> r, g, b;
        for (int y = y0; y < y1; y += step) {
            for (int x = x0; x < x1; x += step) {
                Rgb c = At(x, y);
                r.push_back(c.r);
                g.push_back(c.g);
                b.push_back(c.b);
            }
        }
        // A full sort is not needed to find the middle value. With an even count the upper of the
        // two middle values is taken: index 2 of 4. The list is reordered on the way, which is
        // harmless as it is local.
        auto mid = [](std::vector<float>& v) {
            std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        return {mid(r), mid(g), mid(b)};
    }
    // Grain: the middle, over small patches, of how much luma varies inside a patch.
    float Grain(int x0, int y0, int x1, int y1) const {
        std::vector<float> spreads;
        // Patches are 8 pixels wide and start 24 apart; the bounds admit whole patches alone. A
        // span from 0 to 56 gives patches at 0, 24 and 48.
        for (int py = y0; py + 8 <= y1; py += 24) {
            for (int px = x0; px + 8 <= x1; px += 24) {
                float sum = 0, sum2 = 0;
                for (int y = py; y < py + 8; ++y) {
                    for (int x = px; x < px + 8; ++x) {
                        float l = At(x, y).Luma();
                        sum += l;
                        sum2 += l * l;
                    }
                }
                // Standard deviation over the 8 x 8 = 64 pixels, from the mean of squares less the
                // square of the mean. Half at 10 and half at 14 gives 148 - 144 = 4, so a spread
                // of 2. In an even patch rounding can push the difference just below zero, and max
                // keeps sqrt from returning NaN.
                float mean = sum / 64.0f;
                spreads.push_back(std::sqrt(std::max(sum2 / 64.0f - mean * mean, 0.0f)));
            }
        }
        // Taking the middle patch, not the average, keeps the few patches that cross a soldier or
        // an obstacle's edge from raising the result.
        std::nth_element(spreads.begin(), spreads.begin() + static_cast<long>(spreads.size() / 2),
                         spreads.end());
        return spreads[spreads.size() / 2];
    }

private:
    engine::PngImage img_;
};

// Fixture for one battle at a time. Open comes first, then StartWar, which loads a scene and finds
// its camera; Screen works only after that. Frames moves the game on and Shot copies what was
// drawn last.
class BattleLooks : public data_test::DataTest {
protected:
    void Open(int width, int height) {
        // Must come before the first use of E(), which reaches the engine through run_.
        Start();
        engine::BackendConfig config;
        config.width = width;
        config.height = height;
        config.offscreen = true;
        // With a fixed step, a count of frames is a span of game time: 60 frames are one second,
        // however slowly the software driver draws.
        config.fixedFrameSeconds = 1.0f / 60.0f;
        std::string error;
        backend_ = std::make_unique<engine::SdlBackend>();
        ASSERT_TRUE(backend_->Start(E(), config, error)) << error;
        Scenes::RegisterBattleScene(E());
        width_ = width;
        height_ = height;
    }
    // The backend goes before the engine it draws.
    void Close() {
        backend_.reset();
        HeroControl::HeroHooks::Reset();
        Stop();
    }
    // A test may already have closed the battle itself, as the one over both screen shapes does at
    // the end of each pass. Close then runs again with backend_ null, which resetting a unique_ptr
    // allows.
    void TearDown() override { Close(); }

    engine::Engine& E() { return run_->Engine(); }

    // The first country (in rank order) with the ground type.
    static int CountryWith(GroundTypes ground) {
        // Returns the first match, or -1 when no country has the ground type, which is not an
        // index that may be loaded.
        const auto& countries = GameData::CountriesDataControl::Instance();
        for (int c = 0; c < Constants::GameConstants::TOTAL_TARGET_COUNTRY; ++c) {
            if (countries.GetGroundType(c) == ground) return c;
        }
        return -1;
    }

    // Loads the battle of a country, past help and start screens, and lets it run.
    void StartWar(int country, int frames, const char* startShot = nullptr) {
        auto& profile = GameData::DefaultDataControl::Instance();
        // These flags are set before the scene loads, so that they already hold when its objects
        // first look at them.
        profile.IsFirstBattleCompleted = true;
        profile.IsGameStatusBarHelpScreenShowed = true;
        profile.IsGameWeaponSwitchHelpScreenShowed = true;
        GameData::HeroDataControl::Instance().SetSelectedCountryIndex(country);
        E().LoadScene(Constants::SceneIndex::GAME);
        Frames(2);
        auto* start = Game::PanelGameStart::Instance();
        ASSERT_NE(start, nullptr);
        // The start panel can be pictured only here, before the click on its button moves the
        // battle on.
        if (startShot != nullptr) Shot(startShot);
        start->startButton->Click();
        Frames(frames);
        engine::Object* cam = E().FindWithTag("MainCamera");
        ASSERT_NE(cam, nullptr);
        // Fetched again for each battle, because a test may load several scenes in a row and the
        // camera belongs to the scene, not to the fixture.
        camera_ = cam->GetComponent<engine::Camera>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            backend_->RunFrame();
    }
    Picture Shot(const std::string& name) {
        engine::PngImage img;
        // EXPECT instead of ASSERT, because a fatal assertion returns without a value and this
        // function has to return a Picture.
        EXPECT_TRUE(backend_->ReadPixels(img));
        // An unset variable and an empty one both mean that no file is written; the picture is
        // returned either way.
        if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
            std::filesystem::create_directories(dir);
            std::string error;
            // The size in the name keeps the two screen shapes apart: "hero_1280x720.png" and
            // "hero_540x960.png".
            std::string file = std::string(dir) + "/" + name + "_" + std::to_string(width_) + "x" +
                               std::to_string(height_) + ".png";
            EXPECT_TRUE(engine::WritePng(file, img, error)) << error;
        }
        // The pixels are moved out here, so writing the file has to come before this.
        return Picture(std::move(img));
    }
    // Gives the point in the same bottom-left pixel coordinates that Picture::At takes, and drops
    // the depth. It follows the camera as it is now, so it fits a picture only if the view has not
    // moved since.
    Vec2 Screen(const Vec3& world) const {
        Vec3 s = camera_->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Object* Hero() { return E().FindWithTag("Hero"); }

    std::unique_ptr<engine::SdlBackend> backend_;
    // Not owned: it points into the loaded scene and goes stale when another is loaded.
    engine::Camera* camera_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// The open ground of a battle picture: the middle band, clear of the status bar
// and of the buttons in the corners.
Rgb GroundColour(const Picture& p) {
    // At 1280 x 720 this covers x from 160 to 1120 and y from 144 to 540. The median gives the
    // land's colour as long as figures and obstacles cover less than half of the points.
    return p.Median(p.Width() / 8, p.Height() / 5, p.Width() * 7 / 8, p.Height() * 3 / 4);
}

TEST_F(BattleLooks, EveryGroundTypeReadsAsItsOwnLandWithAGrainOfItsOwn) {
    Open(1280, 720);
    std::map<GroundTypes, Rgb> colours;
    // Walks the enum's own table, so a ground type added there is tested too, and fails at once if
    // no country uses it.
    for (const auto& entry : Constants::EnumTraits<GroundTypes>::ENTRIES) {
        int country = CountryWith(entry.value);
        ASSERT_GE(country, 0) << entry.name;
        StartWar(country, 30);
        Picture p = Shot("ground_" + std::string(entry.name));
        colours[entry.value] = GroundColour(p);
        // Measured over the same rectangle as GroundColour, so colour and grain describe the same
        // piece of land.
        float grain = p.Grain(p.Width() / 8, p.Height() / 5, p.Width() * 7 / 8, p.Height() * 3 / 4);
        // Textured, yet quiet enough that soldiers stay easy to see.
        EXPECT_GT(grain, 1.0f) << entry.name << " looks flat";
        EXPECT_LT(grain, 18.0f) << entry.name << " is too busy";
    }
    // Starting b one after a compares each pair once and no colour with itself: four colours would
    // give six pairs. The limit of 18 is about 10.4 steps on all three channels at once, so greys
    // 100 and 110 would count as alike.
    for (auto a = colours.begin(); a != colours.end(); ++a) {
        for (auto b = std::next(a); b != colours.end(); ++b) {
            EXPECT_GT(a->second.Distance(b->second), 18.0f)
                << Constants::EnumName(a->first) << " and " << Constants::EnumName(b->first) << " look alike";
        }
    }
}

TEST_F(BattleLooks, TheHeroStandsOutFromTheGroundOnBothScreenShapes) {
    // One landscape and one portrait window. Each pass opens and closes a whole battle, because
    // the size is fixed when the backend starts.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{540, 960}}) {
        Open(w, h);
        StartWar(CountryWith(GroundTypes::DESERT), 20);
        engine::Object* hero = Hero();
        ASSERT_NE(hero, nullptr);
        Picture p = Shot("hero");
        Rgb ground = GroundColour(p);
        // Some pixel of the figure, between its feet and the top of its head, differs clearly.
        Vec3 feet = hero->GetTransform().Position();
        // The largest difference counts, since single points may fall beside the figure or on a
        // part coloured like the land. The offsets are in world units and projected one by one, so
        // the same scan fits both screen shapes.
        float best = 0.0f;
        for (float y = 0.3f; y <= 1.6f; y += 0.1f) {
            for (float x = -0.2f; x <= 0.2f; x += 0.1f)
                best = std::max(best, p.At(Screen(feet + Vec3(x, y, 0))).Distance(ground));
        }
        EXPECT_GT(best, 60.0f) << w << "x" << h;
        Close();
    }
}

// The camera moved in on the hero, so that its limbs fill the picture.
void CloseUp(engine::Camera& camera, const Vec3& hero) {
    // Climbs to the topmost parent, so that the camera keeps its place within the rig when the
    // whole is moved.
    engine::Transform* rig = &camera.GetTransform();
    while (rig->Parent() != nullptr)
        rig = rig->Parent();
    camera.orthographicSize = 1.6f;
    // Aims 0.8 above the feet, to centre the body and not the ground under it.
    Vec3 toHero = hero + Vec3(0.0f, 0.8f, 0.0f) - camera.GetTransform().Position();
    Vec3 along = camera.GetTransform().Forward();
    // Slide the whole rig sideways until the hero is in the middle of the view.
    rig->SetPosition(rig->Position() + toHero - along * glm::dot(toHero, along));
}

// How many pixels differ clearly between two pictures.
int Changed(const Picture& a, const Picture& b) {
    // Every second pixel is looked at in both directions, so each one counted stands for about
    // four, and a 1280 x 720 pair can reach 230400 at most. Both pictures should have the same
    // size, as the loop bounds come from the first.
    int n = 0;
    for (int y = 0; y < a.Height(); y += 2) {
        for (int x = 0; x < a.Width(); x += 2)
            n += a.At(x, y).Distance(b.At(x, y)) > 40.0f;
    }
    return n;
}

TEST_F(BattleLooks, TheHeroStridesWithItsLegsAndHoldsItsGunUp) {
    Open(1280, 720);
    StartWar(CountryWith(GroundTypes::DIRT), 5);
    engine::Object* hero = Hero();
    ASSERT_NE(hero, nullptr);
    auto* animator = hero->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    CloseUp(*camera_, hero->GetTransform().Position());
    // Stop the world around the hero: only its own pose changes from here on.
    for (auto* e : E().FindObjectsOfType<engine::Animator>()) {
        if (e != animator) e->speed = 0.0f;
    }
    Frames(2);
    Picture still1 = Shot("hero_idle");
    // The idle pair is a baseline: whatever still changes on screen while the hero stands is
    // measured first, and running must beat it by more than 200 samples.
    Frames(8);
    Picture still2 = Shot("hero_idle_later");
    animator->SetBool("IsRun", true);
    Frames(6);
    Picture stride1 = Shot("hero_run_a");
    Frames(10);
    Picture stride2 = Shot("hero_run_b");
    const int idle = Changed(still1, still2);
    const int running = Changed(stride1, stride2);
    EXPECT_GT(running, idle + 200) << "legs and arms swing while running (idle " << idle << ")";
    // Back to standing, so that the arm pictures below do not differ because of the stride.
    animator->SetBool("IsRun", false);

    auto* weapons = hero->GetComponent<HeroControl::WeaponControl>();
    ASSERT_NE(weapons, nullptr);
    // Weapons in hand the way the weapon selector changes them.
    auto* select = Game::PanelWeaponSelect::Instance();
    ASSERT_NE(select, nullptr);
    auto take = [&](WeaponTypesHero w) {
        // The selector and the weapon control each keep their own idea of the current weapon, so
        // both are told. The selector's field is set before its animation call.
        select->activeWeapon = w;
        select->WeaponChangeAnimation();
        weapons->SetActiveWeapon(w);
    };
    // Nothing in the hands: the arms hang.
    for (int i = 0; i < 5; ++i)
        weapons->weapons[static_cast<size_t>(i)]->SetActive(false);
    // Half a second for the arms to sink before the picture that the raised gun is compared with.
    Frames(30);
    Picture down = Shot("hero_arms_down");
    take(WeaponTypesHero::MACHINE_GUN);
    Frames(40);
    Picture up = Shot("hero_gun_up");
    EXPECT_GT(Changed(down, up), 300) << "the arms come up to the gun";
    // These poses are pictured for a person to look at and their looks are not checked, so the
    // time is spent only when pictures are kept. Death comes last because the other poses need a
    // living hero.
    if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
        weapons->LoadBulletsData();
        weapons->Shot(hero->GetTransform().Position() + Vec3(0.0f, 0.0f, 6.0f));
        Frames(2);
        Shot("hero_shot");
        animator->SetTrigger("IsGrenadeThrow");
        Frames(12);
        Shot("hero_throw");
        animator->SetBool("IsDeath", true);
        Frames(40);
        Shot("hero_dead");
    }
}

TEST_F(BattleLooks, AGrenadeLeavesACraterOnTheGroundAndTheFireFades) {
    Open(1280, 720);
    StartWar(CountryWith(GroundTypes::GRASS), 10);
    engine::Object* hero = Hero();
    ASSERT_NE(hero, nullptr);
    auto* weapons = hero->GetComponent<HeroControl::WeaponControl>();
    ASSERT_NE(weapons, nullptr);
    Vec3 target = hero->GetTransform().Position() + Vec3(0.0f, 0.0f, 4.0f);
    // Taken before anything is thrown, so the patch at the target still shows untouched grass.
    Picture before = Shot("grenade_before");
    weapons->SetActiveWeapon(WeaponTypesHero::GRENADE);
    Frames(20);
    // The first tap takes a grenade in hand, the next throws it.
    auto* grenades = hero->GetComponentInChildren<GameWeapons::WeaponGrenadeHero>();
    ASSERT_NE(grenades, nullptr);
    // If a grenade is already in hand, this tap would throw it and the one below would no longer
    // be the throw under test.
    if (!grenades->isGrenadeReady) {
        ASSERT_TRUE(weapons->Shot(target));
    }
    Frames(5);
    ASSERT_TRUE(weapons->Shot(target));
    int frames = 0;
    bool burst = false;
    // Looks after each single frame, for up to 240 frames or 4 seconds, so the pictures that
    // follow are timed from the burst and not from the throw.
    for (; frames < 240 && !burst; ++frames) {
        Frames(1);
        burst = E().FindObjectOfType<GameWeapons::ExplosionDeathControl>() != nullptr;
    }
    ASSERT_TRUE(burst) << "no explosion";
    Frames(4);
    Shot("grenade_fire");
    // The smoke has mostly gone; the explosion, crater and all, lasts three seconds.
    Frames(140);
    // By now 4 + 140 = 144 frames, or 2.4 seconds, have passed since the burst was seen, which is
    // still within the three seconds the crater lasts.
    Picture after = Shot("grenade_crater");
    // Both pictures are read at this one screen point, so the camera has to stand still between
    // them.
    Vec2 at = Screen(target);
    auto patch = [&at](const Picture& p) {
        // A square of 16 x 16 pixels read at every second one, 64 samples in all, so that a lone
        // spark or blade of grass does not decide the result.
        return p.Median(static_cast<int>(at.x) - 8, static_cast<int>(at.y) - 8, static_cast<int>(at.x) + 8,
                        static_cast<int>(at.y) + 8, 2);
    };
    // A relative limit, so it holds for bright and dark grass alike: from a luma of 100 the crater
    // must bring it below 70.
    EXPECT_LT(patch(after).Luma(), patch(before).Luma() * 0.7f) << "the crater darkens the ground";
}

TEST_F(BattleLooks, TheMineAreaShowsAroundTheHeroAndMissilesFallWithFireAndSmoke) {
    Open(1280, 720);
    StartWar(CountryWith(GroundTypes::ASPHALT), 5);
    engine::Object* hero = Hero();
    ASSERT_NE(hero, nullptr);
    auto* weapons = hero->GetComponent<HeroControl::WeaponControl>();
    auto* select = Game::PanelWeaponSelect::Instance();
    ASSERT_NE(select, nullptr);
    weapons->LoadBulletsData();
    const Vec3 at = hero->GetTransform().Position();
    // Half way out to the edge of where mines may go.
    const Vec3 inside = at + Vec3(1.4f, 0.0f, 0.0f);
    Picture before = Shot("mine_before");
    select->activeWeapon = WeaponTypesHero::MINE;
    select->WeaponChangeAnimation();
    weapons->SetActiveWeapon(WeaponTypesHero::MINE);
    Frames(3);
    Picture area = Shot("mine_area");
    // The same pixel is compared with and without the area, and only in red. The margin of 8 keeps
    // tiny differences in drawing from passing as a glow.
    EXPECT_GT(area.At(Screen(inside)).r, before.At(Screen(inside)).r + 8.0f)
        << "the mine area glows over the ground";
    ASSERT_TRUE(weapons->Shot(inside));
    Frames(30);
    Shot("mine_laid");

    // Set in the weapon's data before it is chosen and fired, so the test does not depend on the
    // count stored there.
    weapons->Data(WeaponTypesHero::MISSILE_RAIN).MISSILE_COUNT = 5;
    select->activeWeapon = WeaponTypesHero::MISSILE_RAIN;
    select->WeaponChangeAnimation();
    weapons->SetActiveWeapon(WeaponTypesHero::MISSILE_RAIN);
    Frames(3);
    ASSERT_TRUE(weapons->Shot(at + Vec3(0.0f, 0.0f, 6.0f)));
    int bursts = 0;
    // Ends at the first frame with an explosion, or after 200 frames. The falling picture is taken
    // after 21 frames, provided the loop has not ended by then.
    for (int f = 0; f < 200 && bursts == 0; ++f) {
        Frames(1);
        if (f == 20) Shot("missiles_falling");
        bursts = static_cast<int>(E().FindObjectsOfType<GameWeapons::ExplosionDeathControl>().size());
    }
    EXPECT_GT(bursts, 0);
    Frames(3);
    Shot("missiles_land");
}

TEST_F(BattleLooks, PanelsSitOnBackgroundsOfTheirOwn) {
    Open(1280, 720);
    StartWar(CountryWith(GroundTypes::SNOW), 5, "panel_start");
    // The battlefield without the sheet, kept to show later that the sheet really covers it.
    Picture open = Shot("battle_hud");
    auto* pause = Game::PanelPause::Instance();
    ASSERT_NE(pause, nullptr);
    pause->ShowPanelPause(true);
    Frames(20);
    Picture paused = Shot("panel_pause");
    auto* sheet = pause->pauseScreen;
    ASSERT_NE(sheet, nullptr);
    engine::UIRect r = sheet->ScreenRect();
    // Inside the sheet, away from its words: one colour, not the battlefield.
    Rgb a = paused.At(Vec2(r.x + r.width * 0.12f, r.y + r.height * 0.1f));
    // The mirror image of the first point: with x = 400 and width = 480 they lie at 457.6 and
    // 822.4. Likeness alone could come from even snow behind, so the check against the open
    // battlefield is needed as well.
    Rgb b = paused.At(Vec2(r.x + r.width * 0.88f, r.y + r.height * 0.1f));
    EXPECT_LT(a.Distance(b), 12.0f);
    EXPECT_GT(a.Distance(open.At(Vec2(r.x + r.width * 0.12f, r.y + r.height * 0.1f))), 30.0f);
    pause->ShowPanelPause(false);
    Frames(20);

    if (const char* dir = std::getenv("KARVELON_LOOKS_DIR"); dir != nullptr && *dir != '\0') {
        Game::PanelDefeat::Instance()->ShowPanelDefeat();
        Frames(2);
        Shot("panel_defeat");
        // Each panel's background is switched off before the next is shown, or the pictures would
        // show one on top of the other.
        Game::PanelDefeat::Instance()->background->SetActive(false);
        Game::PanelVictory::Instance()->ShowPanelVictory(false);
        Frames(20);
        Shot("panel_victory");
        Game::PanelVictory::Instance()->background->SetActive(false);
        Game::PanelWeaponSelect::Instance()->ShowAllWeapons();
        Frames(5);
        Shot("weapon_list");
        Game::PanelWeaponSelect::Instance()->ChangeWeapon(0);
        Game::PanelWeaponSelect::Instance()->LockWeapons();
        Frames(60);
        Shot("weapon_locked");
        Game::PanelHelp::Instance()->ShowHelpScreen(Constants::GameHelpScreens::WEAPON_SWITCH);
        Frames(2);
        Shot("panel_help");
        Game::PanelHelp::Instance()->background->SetActive(false);
        // The weather emitters as the battle scene would set them up.
        for (const char* name : {"Rain Effect", "Snow Effect"}) {
            engine::ParticleSystem* ps = nullptr;
            for (auto* p : E().FindObjectsOfType<engine::ParticleSystem>(true)) {
                if (p->GetGameObject().Name() == name) ps = p;
            }
            // A scene without this emitter loses one picture and does not fail the test.
            if (ps == nullptr) continue;
            engine::Object* weather = &ps->GetGameObject();
            weather->SetActive(true);
            if (std::string(name) == "Rain Effect") {
                Scenes::Looks::SetupRain(*ps, Vec2(24.0f, 16.0f));
            } else {
                Scenes::Looks::SetupSnow(*ps, Vec2(24.0f, 16.0f));
            }
            ps->Play();
            // Four seconds, for the drops or flakes to spread over the view before the picture.
            Frames(240);
            Shot(std::string("weather_") + name);
            // Off again, so that rain does not fall through the snow picture.
            weather->SetActive(false);
        }
    }
}

}  // namespace
