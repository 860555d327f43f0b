// The settings over the home menu and the control chooser, played with taps on
// their buttons: what is applied at once, what is saved when, what is reported.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/MusicControl.h"
#include "audio/SoundControl.h"
#include "audio/SoundLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/JoystickControl.h"
#include "hero/SwipeControl.h"
#include "menu/ButtonSwitch.h"
#include "menu/PanelChangeControl.h"
#include "menu/PanelMenuHome.h"
#include "menu/PanelSettings.h"
#include "MenuFixture.h"
#include "scenes/BattleScene.h"
#include "support/PlayerInput.h"

namespace {

using Constants::ControlTypes;
using Constants::Qualities;
using GameData::DefaultDataControl;

class SettingsPanel : public menu_test::MenuTest {
protected:
    void SetUp() override {
        // Nothing is listened to: every clip a silent stand-in with its name.
        Game::SoundLibrary::SetSilent(true);
        Boot();
        hands_ = std::make_unique<test_support::PlayerInput>(Engine());
        menu_test::ReadyProfile(60);
        // As the game binds it: clicks go through the sound player and its switch.
        Game::BattleHooks::Get().playSound = [](Constants::SoundIndex s) { Game::SoundControl::Instance().PlaySound(s); };
        GameData::DataEvents::Current().SetControlType = [this] { ++controlTypeEvents_; };
        Game::SoundControl::Instance().SetSound();
        Game::MusicControl::Instance().SetMusic();
        OpenMenu();
    }
    void TearDown() override {
        hands_.reset();
        MenuTest::TearDown();
    }

    test_support::PlayerInput& Hands() { return *hands_; }
    Menu::PanelSettings& Settings() { return *Menu::PanelSettings::Instance(); }
    Menu::PanelChangeControl& Chooser() { return *Menu::PanelChangeControl::Instance(); }
    DefaultDataControl& Profile() { return DefaultDataControl::Instance(); }
    nlohmann::json Stored() { return data_test::ReadJson(folder_.File("/dflt")); }
    // The label of a button.
    std::string Text(const std::string& button) {
        auto* label = Hands().W(button).FindAs<engine::Text>("Text");
        return label != nullptr ? label->text : "<no label on " + button + ">";
    }
    engine::NullAudioBackend& Recorder() { return *engine::AudioSystem::Of(Engine())->Recorder(); }
    size_t Clicks() {
        return Recorder().CountPlayed(
            Game::SoundControl::Instance().clips[Constants::EnumIndex(Constants::SoundIndex::BUTTON_CLICK)]->Name());
    }

    // Taps and lets the panel's animation finish.
    void TapAndSettle(const std::string& name) {
        Hands().Tap(name);
        Hands().Frames(20);
    }
    void OpenSettings() {
        TapAndSettle("Button Settings");
        ASSERT_TRUE(Settings().IsShown());
    }
    void CloseSettings() { TapAndSettle("Button Settings Close"); }
    void OpenChooser() {
        TapAndSettle("Button Control Type");
        ASSERT_TRUE(Chooser().IsShown());
    }

    int controlTypeEvents_ = 0;
    std::unique_ptr<test_support::PlayerInput> hands_;
};

TEST_F(SettingsPanel, SoundAndMusicSwitchesApplyAtOnceAreSavedAndTheClickIsHeardOnlyWithSoundOn) {
    ASSERT_TRUE(Profile().IsSoundOn);
    ASSERT_TRUE(Profile().IsMusicOn);
    OpenSettings();
    Menu::ButtonSwitch& sound = *Settings().buttonSwitchSoundOnOff;
    Menu::ButtonSwitch& music = *Settings().buttonSwitchMusicOnOff;
    EXPECT_EQ(sound.KnobProgress(), 1.0f);
    EXPECT_EQ(Text("Button Sound"), "ON");

    size_t clicks = Clicks();
    Hands().Tap("Button Sound");
    EXPECT_FALSE(Profile().IsSoundOn);
    EXPECT_FALSE(Stored()["IS_SOUND_ON"].get<bool>());
    EXPECT_FALSE(Game::SoundControl::Instance().isSoundOn);
    EXPECT_EQ(Clicks(), clicks) << "turning sound off is silent";
    EXPECT_EQ(Text("Button Sound"), "OFF");
    EXPECT_GT(sound.KnobProgress(), 0.0f) << "the knob slides";
    EXPECT_LT(sound.KnobProgress(), 1.0f);
    Hands().Frames(20);
    EXPECT_EQ(sound.KnobProgress(), 0.0f);
    // With sound off no other button clicks either.
    Hands().Tap("Button Quality");
    EXPECT_EQ(Clicks(), clicks);

    Hands().Tap("Button Sound");
    EXPECT_TRUE(Profile().IsSoundOn);
    EXPECT_TRUE(Stored()["IS_SOUND_ON"].get<bool>());
    EXPECT_EQ(Clicks(), clicks + 1) << "turning sound on clicks";

    ASSERT_TRUE(Game::MusicControl::Instance().audioSource_0->IsPlaying());
    Hands().Tap("Button Music");
    EXPECT_FALSE(Profile().IsMusicOn);
    EXPECT_FALSE(Stored()["IS_MUSIC_ON"].get<bool>());
    EXPECT_FALSE(Game::MusicControl::Instance().audioSource_0->IsPlaying());
    EXPECT_FALSE(Game::MusicControl::Instance().audioSource_1->IsPlaying());
    EXPECT_EQ(Clicks(), clicks + 2) << "sound is on: the music switch clicks";
    Hands().Frames(20);
    EXPECT_EQ(music.KnobProgress(), 0.0f);
    Hands().Tap("Button Music");
    EXPECT_TRUE(Stored()["IS_MUSIC_ON"].get<bool>());
    auto& player = Game::MusicControl::Instance();
    EXPECT_TRUE(player.audioSource_0->IsPlaying()) << "the menu track starts again";
    EXPECT_EQ(player.audioSource_0->clip, player.musicClips[Constants::EnumIndex(Constants::MusicIndex::MENU)]);
}

TEST_F(SettingsPanel, ASwitchJumpsToTheSavedStateWheneverItComesIntoView) {
    OpenSettings();
    Menu::ButtonSwitch& sound = *Settings().buttonSwitchSoundOnOff;
    Menu::ButtonSwitch& music = *Settings().buttonSwitchMusicOnOff;
    // Closed while the knob is still on its way to off.
    Hands().Tap("Button Sound");
    ASSERT_GT(sound.KnobProgress(), 0.0f);
    CloseSettings();
    ASSERT_FALSE(Settings().IsShown());
    // Both settings changed elsewhere while the panel was away.
    Profile().SetSoundOnOff(true);
    Profile().SetMusicOnOff(false);

    Hands().Tap("Button Settings");
    EXPECT_EQ(sound.KnobProgress(), 1.0f) << "at the saved state in its first frame, no slide";
    EXPECT_TRUE(sound.IsOn());
    EXPECT_EQ(music.KnobProgress(), 0.0f);
    EXPECT_FALSE(music.IsOn());
    EXPECT_EQ(Text("Button Music"), "OFF");
}

TEST_F(SettingsPanel, QualityCyclesInThePanelAndIsAppliedAndSavedOnlyWhenThePanelCloses) {
    struct Case {
        int presses;
        const char* shown;
        Qualities saved;
    };
    const Case cases[] = {
        {0, "MEDIUM", Qualities::MEDIUM},
        {1, "HIGH", Qualities::HIGH},
        {2, "LOW", Qualities::LOW},
        {3, "MEDIUM", Qualities::MEDIUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        Profile().ChangeQuality(Qualities::MEDIUM);
        Hands().Frames(2);
        const std::string before = data_test::ReadText(folder_.File("/dflt"));
        ASSERT_EQ(Engine().GetApplication().qualityLevel, 1);
        engine::Ref<Menu::PanelMenuHome> home(Menu::PanelMenuHome::Instance());
        OpenSettings();
        EXPECT_EQ(Text("Button Quality"), "MEDIUM");
        for (int i = 0; i < c.presses; ++i)
            Hands().Tap("Button Quality");
        EXPECT_EQ(Text("Button Quality"), c.shown);
        EXPECT_EQ(data_test::ReadText(folder_.File("/dflt")), before) << "nothing saved while the panel is open";
        EXPECT_EQ(Engine().GetApplication().qualityLevel, 1) << "nor applied";

        CloseSettings();
        EXPECT_EQ(Stored()["QUALITY"].get<int>(), static_cast<int>(c.saved));
        EXPECT_EQ(Engine().GetApplication().qualityLevel, static_cast<int>(c.saved));
        if (c.saved == Qualities::MEDIUM) {
            EXPECT_EQ(data_test::ReadText(folder_.File("/dflt")), before) << "the same level is not written again";
            EXPECT_EQ(home.Get(), Menu::PanelMenuHome::Instance()) << "and the menu is not reloaded";
        } else {
            EXPECT_EQ(home.Get(), nullptr) << "a new level reloads the menu";
        }
        ASSERT_NE(Menu::PanelMenuHome::Instance(), nullptr);
    }
}

TEST_F(SettingsPanel, TheChooserSavesATappedSchemeAtOnceAndReportsOnlyAChangeWhenItCloses) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        ControlTypes saved;
        int events;
        const char* shown;
    };
    const Case cases[] = {
        {"the current scheme again", {"Frame JOYSTICK_FIXED"}, ControlTypes::JOYSTICK_FIXED, 0, "JOYSTICK (F)"},
        {"another scheme", {"Frame SWIPE"}, ControlTypes::SWIPE, 1, "SWIPE"},
        {"another and back", {"Frame JOYSTICK_DYNAMIC", "Frame JOYSTICK_FIXED"}, ControlTypes::JOYSTICK_FIXED, 0,
         "JOYSTICK (F)"},
        {"two others", {"Frame SWIPE", "Frame JOYSTICK_DYNAMIC"}, ControlTypes::JOYSTICK_DYNAMIC, 1, "JOYSTICK (M)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().SetControlType(ControlTypes::JOYSTICK_FIXED);
        controlTypeEvents_ = 0;
        OpenSettings();
        EXPECT_EQ(Text("Button Control Type"), "JOYSTICK (F)");
        OpenChooser();
        EXPECT_FALSE(Chooser().buttonClose->ActiveSelf()) << "no close before a scheme is tapped";
        for (const char* tap : c.taps) {
            Hands().Tap(tap);
            EXPECT_TRUE(Chooser().buttonClose->ActiveSelf());
        }
        EXPECT_EQ(Stored()["CONTROL_TYPE"].get<int>(), static_cast<int>(c.saved)) << "saved at the tap";
        const auto chosen = static_cast<size_t>(c.saved);
        for (size_t i = 0; i < Menu::PanelChangeControl::SCHEMES; ++i) {
            SCOPED_TRACE(i);
            if (i == chosen) {
                EXPECT_EQ(Chooser().frames[i]->color, Chooser().colorSelected);
                EXPECT_EQ(Chooser().images[i]->color, engine::Color(1.0f));
            } else {
                EXPECT_EQ(Chooser().frames[i]->color.w, 0.0f);
                EXPECT_EQ(Chooser().images[i]->color, Chooser().colorDisable);
            }
        }
        EXPECT_EQ(controlTypeEvents_, 0) << "nothing is reported before the chooser closes";
        TapAndSettle("Button Change Control Close");
        EXPECT_FALSE(Chooser().IsShown());
        EXPECT_EQ(controlTypeEvents_, c.events);
        EXPECT_EQ(Text("Button Control Type"), c.shown) << "the settings show the scheme now saved";
        CloseSettings();
    }
}

class SchemeToBattle : public SettingsPanel, public ::testing::WithParamInterface<ControlTypes> {};

TEST_P(SchemeToBattle, TheSchemeChosenInTheMenuSteersTheNextBattlesHero) {
    Scenes::RegisterBattleScene(Engine());
    const ControlTypes scheme = GetParam();
    OpenSettings();
    OpenChooser();
    TapAndSettle("Frame " + std::string(Constants::EnumName(scheme)));
    TapAndSettle("Button Change Control Close");
    CloseSettings();

    TapAndSettle("Button Next Target");
    ASSERT_TRUE(Hands().RunUntil([&] { return Hands().Find("Button Go") != nullptr && Hands().W("Button Go").ActiveInHierarchy(); },
                                 240, "the GO button"));
    Hands().Tap("Button Go");
    engine::Object* hero = nullptr;
    ASSERT_TRUE(Hands().RunUntil([&] { return (hero = Engine().FindWithTag("Hero")) != nullptr; }, 240, "the hero"));
    auto* swipe = hero->GetComponent<HeroControl::SwipeControl>();
    auto* joystick = hero->GetComponent<HeroControl::JoystickControl>();
    ASSERT_NE(swipe, nullptr);
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(swipe->Enabled(), scheme == ControlTypes::SWIPE);
    EXPECT_EQ(joystick->Enabled(), scheme != ControlTypes::SWIPE);
    EXPECT_EQ(joystick->selectedControlType, scheme);
    if (scheme != ControlTypes::SWIPE) {
        EXPECT_EQ(joystick->isDynamicJoystic, scheme == ControlTypes::JOYSTICK_DYNAMIC);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeToBattle,
                         ::testing::Values(ControlTypes::SWIPE, ControlTypes::JOYSTICK_DYNAMIC,
                                           ControlTypes::JOYSTICK_FIXED),
                         [](const auto& info) { return std::string(Constants::EnumName(info.param)); });

}  // namespace
