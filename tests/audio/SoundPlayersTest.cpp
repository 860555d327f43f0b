/*
 * Drives the interface player and the battle player and checks what reaches a recording audio
 * backend. Tests build both players through MakePlayers, play inside a frame, then read the
 * recorded sounds; clearing the recorder between steps keeps one step's sounds out of the next.
 * The sound setting has to be chosen before the players are built, since the battle player reads
 * it as it starts. Positioned sounds are also followed as scene objects, because each is a
 * temporary copy that outlives the frame it was made in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/SoundControl.h"
#include "audio/WarSounds.h"
#include "engine/core/Object.h"
#include "foundation/EnumTraits.h"

using Constants::SoundIndex;
using Constants::WarSoundIndex;
using engine::NullAudioBackend;
using engine::Vec3;
using Game::SoundControl;
using Game::WarSounds;

namespace {

class SoundTest : public audio_test::AudioTest {
protected:
    // Both players, with the settings as they are now; WarSounds reads them as it starts.
    void MakePlayers() {
        // The interface player comes from its singleton, while the battle player is added to an
        // object of its own. The tick afterwards gives the new component a frame to start before a
        // test uses its sources.
        ui = &SoundControl::Instance();
        war = &engine.CreateObject("War Sounds").AddComponent<WarSounds>();
        Tick();
    }

    // Every way of making a sound, on both players; returns how many sounds that is.
    size_t PlayEverything() {
        // The total follows the enum: three interface sounds, one for each WarSoundIndex entry and
        // two battle clips, so a new index raises the expected number by itself. Exactly two of
        // the calls are positioned, which the caller's check on Copies() relies on.
        size_t count = 0;
        InFrame([&] {
            ui->PlaySound(SoundIndex::BUTTON_CLICK);
            ui->PlaySound(ui->clips[Constants::EnumIndex(SoundIndex::BUTTON_OK)], 0.5f, 1.5f);
            ui->PlaySound3D(Vec3(1.0f, 0.0f, 2.0f), ui->clips[0]);
            count += 3;
            for (const auto& entry : Constants::EnumTraits<WarSoundIndex>::ENTRIES) {
                war->PlaySound(entry.value);
                ++count;
            }
            war->PlaySound(war->clips[Constants::EnumIndex(WarSoundIndex::GOLD)]);
            war->PlaySound3D(Vec3(3.0f, 0.0f, 4.0f),
                             war->clips[Constants::EnumIndex(WarSoundIndex::EXPLOSION_HEAVY)]);
            count += 2;
        });
        return count;
    }

    // Positioned copies now in the scene.
    size_t Copies() const {
        size_t n = 0;
        // Matching is by exact object name, so the count depends on copies keeping the "(Copy)"
        // suffix.
        for (auto* s : engine.FindObjectsOfType<engine::AudioSource>()) {
            if (s->GetGameObject().Name() == "One Shot Audio 3D (Copy)") ++n;
        }
        return n;
    }

    SoundControl* ui = nullptr;
    WarSounds* war = nullptr;
};

TEST_F(SoundTest, EveryCallIsHeardWithSoundOnAndNoneOnceItIsSwitchedOff) {
    settings.IsSoundOn = true;
    MakePlayers();
    const size_t expected = PlayEverything();
    EXPECT_EQ(recorder.PlayedSounds().size(), expected);
    EXPECT_EQ(Copies(), 2u);

    // The settings panel switches the sound off and re-applies it.
    settings.IsSoundOn = false;
    // Each player holds its own isSoundOn, so both have to be told to apply the changed setting.
    ui->SetSound();
    war->SetSound();
    // At sixty ticks a second this is about 3.3 s, longer than a copy lives. The two copies made
    // while sound was on are therefore gone before the object count is taken below.
    Tick(200);
    EXPECT_EQ(Copies(), 0u) << "removed after three seconds";
    recorder.Clear();
    const size_t before = engine.ObjectCount();
    PlayEverything();
    // Two extra frames bring out a sound or copy that would appear only after the frame of the
    // call.
    Tick(2);
    EXPECT_TRUE(recorder.PlayedSounds().empty());
    EXPECT_EQ(engine.ObjectCount(), before) << "no positioned copy is made either";
}

TEST_F(SoundTest, WithSoundOffFromTheStartNothingPlaysAtAll) {
    settings.IsSoundOn = false;
    MakePlayers();
    EXPECT_FALSE(ui->isSoundOn);
    EXPECT_FALSE(war->isSoundOn) << "read when the battle sounds start";
    // Counted after both players exist, so only objects made by playing could change it.
    const size_t before = engine.ObjectCount();
    PlayEverything();
    Tick(2);
    EXPECT_TRUE(recorder.PlayedSounds().empty());
    EXPECT_EQ(engine.ObjectCount(), before);
}

TEST_F(SoundTest, APlaySetsTheSharedSourcesVolumeAndPitchAndPlaysItsClipOnce) {
    MakePlayers();
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* clip;
        engine::AudioSourceId source;
    };
    // The table has to be built after MakePlayers: the source ids are read here, while the lambdas
    // run later. Every row uses volume 0.5 and pitch 1.5, so one set of checks fits all four.
    const std::vector<Case> cases{
        {"battle index", [&] { war->PlaySound(WarSoundIndex::GOLD, 0.5f, 1.5f); }, "GOLD", war->audio->Id()},
        {"battle clip",
         [&] { war->PlaySound(war->clips[Constants::EnumIndex(WarSoundIndex::RELOAD)], 0.5f, 1.5f); },
         "RELOAD", war->audio->Id()},
        {"interface index", [&] { ui->PlaySound(SoundIndex::BUTTON_OK, 0.5f, 1.5f); }, "BUTTON_OK",
         ui->audio->Id()},
        {"interface clip", [&] { ui->PlaySound(ui->clips[0], 0.5f, 1.5f); }, "BUTTON_CLICK", ui->audio->Id()},
    };
    for (const Case& c : cases) {
        // Without this, front() would still be the sound of the first case.
        recorder.Clear();
        InFrame(c.play);
        ASSERT_EQ(recorder.PlayedSounds().size(), 1u) << c.what;
        const NullAudioBackend::Played& p = recorder.PlayedSounds().front();
        EXPECT_EQ(p.clip, c.clip) << c.what;
        EXPECT_EQ(p.kind, NullAudioBackend::Played::Kind::ONE_SHOT) << c.what;
        EXPECT_EQ(p.source, c.source) << c.what;
        EXPECT_FLOAT_EQ(p.volume, 0.5f) << c.what;
        EXPECT_FLOAT_EQ(p.pitch, 1.5f) << c.what;
        EXPECT_FALSE(p.is3D) << c.what;
    }
    // The next sound at volume 1 turns the shared source up again.
    InFrame([&] { war->PlaySound(WarSoundIndex::GOLD); });
    // The call left out volume and pitch, which means 1 for both. If a play did not write them,
    // the 0.5 and 1.5 of the last battle case would still be on the source.
    EXPECT_FLOAT_EQ(war->audio->volume, 1.0f);
    EXPECT_FLOAT_EQ(war->audio->pitch, 1.0f);
}

TEST_F(SoundTest, APositionedSoundIsACopyThatPlaysThereAndIsRemovedAfterThreeSeconds) {
    MakePlayers();
    struct Case {
        const char* what;
        std::function<void(const Vec3&)> play;
        // The source the copy is made from; it has to stay inactive and silent itself.
        engine::AudioSource* templ;
    };
    const std::vector<Case> cases{
        {"battle",
         [&](const Vec3& at) {
             war->PlaySound3D(at, war->clips[Constants::EnumIndex(WarSoundIndex::EXPLOSION_LIGHT)], 0.8f,
                              1.2f);
         },
         war->oneShotAudio3D},
        {"interface", [&](const Vec3& at) { ui->PlaySound3D(at, ui->clips[0], 0.8f, 1.2f); },
         ui->oneShotAudio3D},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        const Vec3 at(4.0f, 0.5f, -2.0f);
        InFrame([&] { c.play(at); });
        ASSERT_EQ(recorder.PlayedSounds().size(), 1u) << c.what;
        const NullAudioBackend::Played& p = recorder.PlayedSounds().front();
        EXPECT_TRUE(p.is3D) << c.what;
        EXPECT_EQ(p.position, at) << c.what;
        EXPECT_FLOAT_EQ(p.volume, 0.8f) << c.what;
        EXPECT_FLOAT_EQ(p.pitch, 1.2f) << c.what;
        EXPECT_NE(p.source, c.templ->Id()) << c.what << ": the template itself never sounds";
        EXPECT_FALSE(c.templ->GetGameObject().ActiveSelf()) << c.what;
        EXPECT_NE(engine.Find("One Shot Audio 3D (Copy)"), nullptr) << c.what;
        // InFrame already ran one frame, so 170 ticks end at 171 / 60 = 2.85 s and fifteen more at
        // 186 / 60 = 3.1 s. The removal is pinned between the two, and the next case starts with
        // no copy left to be found by name.
        Tick(170);
        EXPECT_NE(engine.Find("One Shot Audio 3D (Copy)"), nullptr) << c.what << " at 2.85 s";
        Tick(15);
        EXPECT_EQ(engine.Find("One Shot Audio 3D (Copy)"), nullptr) << c.what << " at 3.1 s";
    }
}

TEST_F(SoundTest, DeathsAndWhipsPickAmongTheirVariants) {
    MakePlayers();
    ASSERT_EQ(war->deathSounds.size(), 4u);
    ASSERT_EQ(war->whips.size(), 3u);
    struct Case {
        WarSoundIndex index;
        std::set<std::string> variants;
    };
    const std::vector<Case> cases{
        {WarSoundIndex::DEATH, {"DEATH_0", "DEATH_1", "DEATH_2", "DEATH_3"}},
        {WarSoundIndex::WHIP, {"WHIP_0", "WHIP_1", "WHIP_2"}},
        {WarSoundIndex::GOLD, {"GOLD"}},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        InFrame([&] {
            // With even picks, the chance that 200 draws miss one of four variants is far below
            // one in a billion, so a missing name means it cannot be picked. All draws share one
            // frame, so the count below also shows that repeats of a clip are not dropped.
            for (int i = 0; i < 200; ++i)
                war->PlaySound(c.index);
        });
        std::set<std::string> heard;
        for (const auto& p : recorder.PlayedSounds())
            heard.insert(p.clip);
        EXPECT_EQ(recorder.PlayedSounds().size(), 200u);
        EXPECT_EQ(heard, c.variants) << Constants::EnumName(c.index);
    }
    // Without variants the index's own clip plays.
    war->deathSounds.clear();
    recorder.Clear();
    InFrame([&] { war->PlaySound(WarSoundIndex::DEATH); });
    ASSERT_EQ(recorder.PlayedSounds().size(), 1u);
    // Compared with the name of whatever clip the table holds at DEATH, not with a fixed string.
    EXPECT_EQ(recorder.PlayedSounds().front().clip,
              war->clips[Constants::EnumIndex(WarSoundIndex::DEATH)]->Name());
}

TEST_F(SoundTest, OneBattlePlayerPerSceneAndOneInterfacePlayerPerRun) {
    MakePlayers();
    // Made in a frame, as a scene's content would be; the copies go at its end.
    engine::Ref<WarSounds> second;
    // Ref, unlike a plain pointer, reads as null once its object is destroyed, which is what the
    // checks after the frame ask.
    engine::Ref<SoundControl> secondUi;
    InFrame([&] {
        second = &engine.CreateObject("More War Sounds").AddComponent<WarSounds>();
        secondUi = &engine.CreateObject("More Sound Control").AddComponent<SoundControl>();
        // This has to be asked inside the frame, while the duplicates still exist.
        EXPECT_TRUE(second->IsDuplicate());
        EXPECT_TRUE(secondUi->IsDuplicate());
    });
    EXPECT_EQ(second.Get(), nullptr) << "a later copy destroys itself";
    EXPECT_EQ(secondUi.Get(), nullptr);
    EXPECT_EQ(engine.Find("More War Sounds"), nullptr);
    EXPECT_EQ(engine.Find("More Sound Control"), nullptr);
    // A duplicate that cleared or replaced the registered instance on its way out would fail here.
    EXPECT_EQ(WarSounds::Instance(), war);
    EXPECT_EQ(&SoundControl::Instance(), ui);
    InFrame([&] { war->PlaySound(WarSoundIndex::GOLD); });
    EXPECT_EQ(recorder.CountPlayed("GOLD"), 1u);
}

}  // namespace
