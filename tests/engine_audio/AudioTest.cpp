/*
 * Exercises audio sources through a recording backend that notes what would have been heard, so no
 * sound device is needed. Sources are components on engine objects: Play, PlayOneShot and enabling
 * reach the recorder at once, while later changes to volume or position reach it on the next Tick.
 * Clip time advances with the engine's frames, so expected end points are counted in frames of
 * 1/60 s. The last test covers clips alone, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;
using engine::NullAudioBackend;
using engine::Vec3;

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// Runs a function in its Update on one frame, as game code would.
class AtFrame : public engine::Component {
public:
    AtFrame(int64_t f, std::function<void()> fn) : frame(f), action(std::move(fn)) {}
    void Update() override {
        // frameCount matches on a single frame, so the action runs once. Being called from Update
        // gives sounds started here that frame's number.
        if (GetTime().frameCount == frame) action();
    }
    int64_t frame;
    std::function<void()> action;
};

class Audio : public ::testing::Test {
protected:
    Audio() : audio(engine.AddModule<AudioSystem>()), recorder(*audio.Recorder()) {}

    // A source on its own object, not playing on awake.
    AudioSource& Source(const char* name, Vec3 at = Vec3(0.0f)) {
        engine::Object& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        AudioSource& s = o.AddComponent<AudioSource>();
        // Adding the component to an active object has already enabled it, but without a clip.
        // Clearing the flag now keeps a later enable from starting a sound by itself.
        s.playOnAwake = false;
        return s;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Tick(FRAME);
    }

    // The engine must stay declared before the two references, since members are initialised in
    // this order and both are obtained from it.
    Engine engine;
    AudioSystem& audio;
    NullAudioBackend& recorder;
    AudioClipPtr click = AudioClip::Create("BUTTON_CLICK", 0.5f);
    AudioClipPtr music = AudioClip::Create("MENU", 0.5f);
};
}  // namespace

TEST_F(Audio, OneShotsAreRecordedWithVolumePitchAndFrameAndFollowTheirSource) {
    AudioSource& ui = Source("sound control");
    ui.GetGameObject().AddComponent<AtFrame>(3, [&] {
        ui.volume = 0.8f;
        ui.pitch = 1.5f;
        ui.PlayOneShot(click, 0.5f);
    });
    Tick(3);
    ASSERT_EQ(recorder.CountPlayed("BUTTON_CLICK"), 1u);
    const NullAudioBackend::Played& p = *recorder.LastPlayed();
    EXPECT_EQ(p.kind, NullAudioBackend::Played::Kind::ONE_SHOT);
    // The source's volume and the one-shot's own scale multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_FALSE(p.is3D);
    EXPECT_EQ(p.frame, 3);
    EXPECT_FALSE(ui.IsPlaying()) << "a one-shot is not the source's clip";

    // Changing the source while the one-shot sounds reaches the backend that frame.
    ui.volume = 0.2f;
    Tick();
    const NullAudioBackend::Source* s = recorder.FindSource(ui.Id());
    ASSERT_NE(s, nullptr);
    // The voice carries the source's volume alone, so this is 0.2 and not 0.1; the one-shot's
    // scale is not folded in.
    EXPECT_FLOAT_EQ(s->voice.volume, 0.2f);
    EXPECT_EQ(s->lastUpdateFrame, 4);
    // 0.5 s at pitch 1.5 is 20 frames; after that the idle source is left alone.
    Tick(25);
    // Started in frame 3, the sound runs out around frame 23. The ticks go on to frame 29, so a
    // last update below 25 shows that updates stopped with the sound.
    EXPECT_LT(recorder.FindSource(ui.Id())->lastUpdateFrame, 25);
}

TEST_F(Audio, ANonLoopingClipEndsAtItsLengthInGameTime) {
    struct Case {
        const char* name;
        float pitch;
        float timeScale;
        bool ignoreTimeScale;
        int lastPlayingFrame;  // frames after the start frame; -1: still playing after 60
    };
    // At normal speed 0.5 s is 30 frames; the clip stops in the 30th, so 29 is the last one
    // playing. Pitch 2 halves that to 15 frames, giving 14, and half time scale doubles it to 60,
    // giving 59.
    const std::vector<Case> cases = {
        {"0.5 s at 60 fps", 1.0f, 1.0f, false, 29},
        {"twice as fast", 2.0f, 1.0f, false, 14},
        {"half time scale", 1.0f, 0.5f, false, 59},
        {"paused game holds it", 1.0f, 0.0f, false, -1},
        {"real-time source ignores the pause", 1.0f, 0.0f, true, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine, so neither the time scale nor the recorded plays carry
        // over.
        Engine e;
        auto& system = e.AddModule<AudioSystem>();
        auto& src = e.CreateObject("war sounds").AddComponent<AudioSource>();
        src.playOnAwake = false;
        src.clip = AudioClip::Create("EXPLOSION", 0.5f);
        src.pitch = c.pitch;
        src.ignoreTimeScale = c.ignoreTimeScale;
        e.GetTime().timeScale = c.timeScale;
        e.Tick(FRAME);
        src.Play();  // between frames: belongs to frame 1's end, counted from frame 2
        int last = -1;
        for (int f = 1; f <= 61; ++f) {
            e.Tick(FRAME);
            if (src.IsPlaying()) last = f;
        }
        // The loop runs 61 frames, so a source that is still playing at the end leaves last at 61.
        // That is what -1 in the table stands for.
        EXPECT_EQ(last, c.lastPlayingFrame == -1 ? 61 : c.lastPlayingFrame);
        if (c.lastPlayingFrame != -1) {
            EXPECT_FLOAT_EQ(src.PlaybackTime(), 0.0f) << "back to the start";
        }
        EXPECT_EQ(system.Recorder()->CountPlayed("EXPLOSION"), 1u);
    }
}

TEST_F(Audio, ALoopingSourceKeepsPlayingAndWrapsItsTime) {
    AudioSource& m = Source("music");
    m.clip = music;
    m.loop = true;
    m.volume = 0.5f;
    m.Play();
    Tick(100);  // 1.67 s of a 0.5 s clip
    EXPECT_TRUE(m.IsPlaying());
    // 100 frames are 1.667 s; three full passes of 0.5 s leave about 0.167 s.
    EXPECT_NEAR(m.PlaybackTime(), std::fmod(100.0 / 60.0, 0.5), 1e-4);
    ASSERT_EQ(recorder.CountPlayed("MENU"), 1u) << "started once, looped by the device";
    EXPECT_TRUE(recorder.LastPlayed("MENU")->loop);

    // A fade is volume writes; each frame's value reaches the backend.
    std::vector<float> heard;
    for (int i = 1; i <= 4; ++i) {
        m.volume = 0.5f * (1.0f - i / 4.0f);
        Tick();
        heard.push_back(recorder.FindSource(m.Id())->voice.volume);
    }
    // These values are exact in binary floating point, so the vectors can be compared without a
    // tolerance.
    EXPECT_EQ(heard, (std::vector<float>{0.375f, 0.25f, 0.125f, 0.0f}));
    EXPECT_TRUE(m.IsPlaying()) << "silent is not stopped";
    // Stop reaches the backend directly; no Tick is needed before the check.
    m.Stop();
    EXPECT_FALSE(recorder.FindSource(m.Id())->playing);
}

TEST_F(Audio, ThreeDSourcesSoundFromTheirObjectAndTheListenerFollowsItsObject) {
    engine::Object& camera = engine.CreateObject("Main Camera");
    camera.GetTransform().SetPosition({0, 10, -5});
    camera.AddComponent<engine::AudioListener>();
    AudioSource& s = Source("grenade", {3, 0, 4});
    // A blend of 1 makes the source 3D. The flat source below leaves it at the default and is
    // recorded as 2D wherever it stands.
    s.spatialBlend = 1.0f;
    s.clip = AudioClip::Create("GRENADE_EXPLOSION", 1.0f);
    s.Play();
    const NullAudioBackend::Played* p = recorder.LastPlayed("GRENADE_EXPLOSION");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->is3D);
    // Nothing has ticked yet, so the position was taken from the object when Play was called.
    EXPECT_EQ(p->position, Vec3(3, 0, 4));

    s.GetTransform().SetPosition({6, 0, 8});
    // Moving the object alone sends nothing; the Tick passes on the new source position and the
    // listener's.
    Tick();
    EXPECT_EQ(recorder.FindSource(s.Id())->voice.position, Vec3(6, 0, 8));
    EXPECT_EQ(recorder.ListenerPosition(), Vec3(0, 10, -5));

    // A 2D source placed anywhere is still flat.
    AudioSource& flat = Source("ui", {50, 0, 50});
    flat.PlayOneShot(click);
    EXPECT_FALSE(recorder.LastPlayed("BUTTON_CLICK")->is3D);
}

TEST_F(Audio, SourcesFollowTheirComponentLifecycle) {
    engine::Object& o = engine.CreateObject("positioned sound");
    // The object is switched off before the source is added, so that playing on awake waits until
    // the clip has been set.
    o.SetActive(false);
    AudioSource& s = o.AddComponent<AudioSource>();  // playOnAwake by default
    s.clip = click;
    s.Play();
    EXPECT_EQ(recorder.CountPlayed("BUTTON_CLICK"), 0u) << "an inactive source stays silent";
    o.SetActive(true);
    // Activation plays the clip inside SetActive, before a frame runs. The earlier Play call on
    // the inactive source was not queued, or there would be two plays here.
    EXPECT_EQ(recorder.CountPlayed("BUTTON_CLICK"), 1u) << "plays on enable";
    EXPECT_TRUE(s.IsPlaying());

    s.Pause();
    // 60 frames last twice as long as the clip, so it would have ended if the pause did not hold
    // its time.
    Tick(60);
    EXPECT_TRUE(s.IsPaused());
    EXPECT_FLOAT_EQ(s.PlaybackTime(), 0.0f) << "a paused source's time stands";
    s.UnPause();
    Tick(10);
    EXPECT_TRUE(s.IsPlaying());

    o.SetActive(false);
    EXPECT_FALSE(s.IsPlaying()) << "disabling stops";
    o.SetActive(true);  // and enabling plays again from the start
    // The id is copied now because the source goes away with its object and must not be read after
    // Destroy.
    std::string id = std::to_string(s.Id());
    engine.Destroy(&o);
    Tick();
    std::vector<std::string> calls = recorder.Calls();
    ASSERT_GE(calls.size(), 4u);
    // Calls holds the control calls and not the plays, so the first entry is the pause. rfind with
    // position 0 matches only at the start of the line, which makes it a prefix test.
    EXPECT_EQ(calls[0].rfind("PAUSE " + id, 0), 0u) << calls[0];
    EXPECT_EQ(calls[1].rfind("RESUME " + id, 0), 0u) << calls[1];
    EXPECT_EQ(calls[2].rfind("STOP " + id, 0), 0u) << calls[2];
    EXPECT_EQ(calls.back().rfind("RELEASE " + id, 0), 0u) << calls.back();
    // One play for each of the two activations; resuming after the pause does not count as a new
    // play.
    EXPECT_EQ(recorder.CountPlayed("BUTTON_CLICK"), 2u);
    EXPECT_TRUE(audio.Sources().empty());
}

TEST_F(Audio, ANewBackendPicksUpWhatIsPlaying) {
    AudioSource& m = Source("music");
    m.clip = music;
    m.loop = true;
    m.Play();
    Tick(12);
    // The fixture's recorder reference still means the first backend, so from here only its
    // address is used and the new one is fetched again.
    audio.SetBackend(std::make_unique<NullAudioBackend>());
    NullAudioBackend* fresh = audio.Recorder();
    ASSERT_NE(fresh, &recorder);
    const NullAudioBackend::Played* p = fresh->LastPlayed("MENU");
    ASSERT_NE(p, nullptr);
    // 12 frames are 0.2 s, and the new backend is told to start the clip there and not at its
    // beginning.
    EXPECT_NEAR(p->startSeconds, 12.0f / 60.0f, 1e-5f) << "from where it was";
}

TEST(AudioClips, SamplesGiveTheLengthAndReadAsUnitFloats) {
    // 22050 samples at 44100 per second last 0.5 s.
    std::vector<int16_t> pcm(22050, 0);
    pcm[0] = 32767;
    pcm[1] = -32768;
    AudioClipPtr beep = AudioClip::FromSamples("beep", pcm, 44100);
    EXPECT_FLOAT_EQ(beep->Length(), 0.5f);
    EXPECT_EQ(beep->Format(), engine::SampleFormat::INT16);
    // The largest 16-bit value is one short of 32768, so it may read as 0.99997 and needs a
    // tolerance. The smallest reads as exactly -1.
    EXPECT_NEAR(beep->SampleAt(0), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(beep->SampleAt(1), -1.0f);
    // Reading past the last sample gives silence instead of failing.
    EXPECT_FLOAT_EQ(beep->SampleAt(999999), 0.0f);

    // Three samples at a rate of 3 last one second. Float input may exceed the unit range, and 2.0
    // is read back as 1.
    AudioClipPtr tone = AudioClip::FromSamples("tone", std::vector<float>{0.5f, 2.0f, -3.0f}, 3);
    EXPECT_FLOAT_EQ(tone->Length(), 1.0f);
    EXPECT_FLOAT_EQ(tone->SampleAt(1), 1.0f) << "clamped";
    EXPECT_NE(beep->Id(), tone->Id());
    // A clip created with a length and a file name carries no samples of its own.
    EXPECT_FALSE(AudioClip::Create("file", 2.0f, "sounds/whip.wav")->HasSamples());
}
