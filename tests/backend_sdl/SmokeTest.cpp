// The desktop backend end to end, drawing offscreen: a lit scene with shadows,
// particles and interface renders into a PNG that shows what the scene put
// where; clicks, touches and keys reach the game; sound falls back quietly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "backend/sdl/PngFile.h"
#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlInput.h"
#include "backend/sdl/SdlMixerAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int W = 800;
constexpr int H = 450;

// No display: SDL draws through EGL offscreen and plays sound to nowhere.
class NoDisplayEnvironment : public ::testing::Environment {
public:
    // GoogleTest calls this once, before the first test's fixture exists, so the drivers are
    // chosen before any backend starts. The final 1 makes setenv replace a value that is already
    // set. With a display present the variables are left as they are.
    void SetUp() override {
        if (!engine::SdlBackend::DisplayAvailable()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
    }
};
// The variable exists only so that the registration runs during static initialisation, before main
// starts the tests. GoogleTest takes ownership of the environment and deletes it, so nothing here
// may do so.
const auto* const noDisplay = ::testing::AddGlobalTestEnvironment(new NoDisplayEnvironment);

// Channels are ints rather than bytes so that sums and comparisons such as 2 * g + 40 cannot wrap
// around.
struct Rgb {
    int r, g, b;
    // Integer brightness with green weighted most and the weights adding up to 10: white gives
    // 255, pure green (0, 255, 0) gives 1530 / 10 = 153. The division drops the remainder.
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// Pixel (x, y) counted from the bottom-left corner, as the engine counts.
Rgb At(const engine::PngImage& img, int x, int y) {
    // A projected point that falls just outside the picture reads the nearest border pixel instead
    // of memory beyond the buffer.
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    // The rows of the picture run from the top, four bytes to a pixel, so y is flipped: in a
    // picture 450 high, y = 0 reads row 449 and y = 449 reads row 0.
    const uint8_t* p = &img.rgba[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}
// Rounds to the nearest pixel before reading: a projected 99.6 reads column 100, where a plain
// cast would read 99.
Rgb At(const engine::PngImage& img, Vec2 p) {
    return At(img, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// An engine, its backend and a known set of objects for the tests to look for. Start has to
// succeed before Build, and Build has to run before Screen or GroundAlongSun, which use the camera
// and sun it creates.
class Scene {
public:
    Scene() : engine(engine::EngineConfig{1, W, H}) {}

    bool Start(std::string& error) {
        engine::BackendConfig config;
        config.width = W;
        config.height = H;
        config.offscreen = true;
        // The fixed step makes frame counts stand for game time: twenty frames are a third of a
        // second however slowly the machine draws.
        config.fixedFrameSeconds = 1.0f / 60.0f;
        return backend.Start(engine, config, error);
    }

    void Build() {
        auto& settings = engine.CreateObject("settings").AddComponent<engine::RenderSettings>();
        settings.ambientSkyColor = settings.ambientGroundColor = Color(0.25f, 0.25f, 0.25f, 1.0f);

        auto& camObj = engine.CreateObject("camera");
        camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
        // Stepping back 20 units along its own view direction keeps the camera aimed at the world
        // origin, whatever the tilt set on the line before.
        camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -20.0f);
        camera = &camObj.AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color(0.1f, 0.12f, 0.2f, 1.0f);

        auto& sunObj = engine.CreateObject("sun");
        sunObj.GetTransform().SetRotation(engine::Euler({50.0f, 30.0f, 0.0f}));
        sun = &sunObj.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f);
        // At full strength the sun adds nothing inside a shadow, which leaves the ambient light of
        // 0.25 and a clear gap for the brightness comparison.
        sun->shadowStrength = 1.0f;

        auto ground =
            Prop("ground", PrimitiveMesh::PLANE, Color(0.8f, 0.8f, 0.8f, 1.0f), Vec3(0.0f), Vec3(1.0f));
        ground->castShadows = false;
        Prop("red box", PrimitiveMesh::BOX, Color(0.9f, 0.1f, 0.1f, 1.0f), redBox, Vec3(1.0f));
        Prop("pillar", PrimitiveMesh::CYLINDER, Color(0.2f, 0.3f, 0.9f, 1.0f), pillar,
             Vec3(0.6f, 1.5f, 0.6f));

        // The particles leave one point at speed zero, so they pile up on the emitter, and
        // additive blending sums them to a bright green. At 60 a second and 60 frames a second
        // about one appears per frame, and with a lifetime of 10 seconds none is gone after the
        // twenty frames the picture test runs.
        auto& glow = engine.CreateObject("glow");
        glow.GetTransform().SetPosition(emitter);
        auto& ps = glow.AddComponent<engine::ParticleSystem>();
        ps.shape = engine::ParticleShape::POINT;
        ps.startSpeed = 0.0f;
        ps.startLifetime = 10.0f;
        ps.startSize = 0.8f;
        ps.rateOverTime = 60.0f;
        ps.startColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
        ps.material = engine::Material::Create(Color(1.0f), "glow");
        ps.material->additive = true;

        auto& ui = engine.CreateObject("canvas").AddComponent<engine::Canvas>();
        // With the reference resolution equal to the window, one canvas unit is one pixel, so the
        // tests can use the placement numbers below directly as picture coordinates.
        ui.referenceResolution = Vec2(W, H);
        auto& root = ui.Root();
        ring = &root.AddChild<engine::Image>("timer", Color(1.0f, 1.0f, 0.0f, 1.0f));
        // Anchored to the top right corner and moved 100 in from both sides, the ring is centred
        // on pixel (700, 350) with a radius of 60.
        ring->Place({1.0f, 1.0f}, {-100.0f, -100.0f}, {120.0f, 120.0f});
        ring->SetFill(engine::FillType::RADIAL, 0.25f, engine::FillOrigin::TOP, true);
        panel = &root.AddChild<engine::Panel>("label panel", Color(0.0f, 0.0f, 0.0f, 1.0f));
        // The last pair puts the panel's own lower left corner, not its centre, at the offset, so
        // it covers x from 20 to 280 and y from 20 to 80.
        panel->Place({0.0f, 0.0f}, {20.0f, 20.0f}, {260.0f, 60.0f}, {0.0f, 0.0f});
        auto& text = panel->AddChild<engine::Text>("label", "SMOKE TEST", 32.0f);
        text.Stretch();
        button = &root.AddChild<engine::Button>("go", Color(1.0f, 0.0f, 1.0f, 1.0f));
        button->Place({0.5f, 0.0f}, {0.0f, 60.0f}, {160.0f, 60.0f});
        // The handler holds a pointer to this Scene, so the Scene must stay at its address once
        // Build has run.
        button->onClick.AddListener([this] { ++clicks; });
    }

    engine::MeshRenderer* Prop(const char* name, PrimitiveMesh mesh, const Color& c, const Vec3& pos,
                               const Vec3& scale) {
        auto& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(pos);
        o.GetTransform().SetLocalScale(scale);
        return &o.AddComponent<engine::MeshRenderer>(mesh, engine::Material::Create(c));
    }

    // Drops the depth and keeps the pixel position from the bottom left, which is what At expects.
    Vec2 Screen(const Vec3& world) const {
        Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Where the sun's ray through `from` reaches the ground.
    Vec3 GroundAlongSun(const Vec3& from) const {
        // Follows the ray until its height is used up: from a height of 2.5 with d.y = -0.5 it
        // runs 2.5 / 0.5 = 5 lengths of d and lands on y = 0. The sun must point downwards, since
        // a level ray would divide by zero.
        Vec3 d = sun->Direction();
        return from + d * (from.y / -d.y);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            backend.RunFrame();
    }

    // The engine first, so that it outlives the backend.
    engine::Engine engine;
    engine::SdlBackend backend;
    // These pointers are null until Build fills them in. The objects belong to the engine, so
    // nothing here deletes them.
    engine::Camera* camera = nullptr;
    engine::Light* sun = nullptr;
    engine::Image* ring = nullptr;
    engine::Panel* panel = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
    // The box is one unit high, so a centre at 0.5 stands it on the ground with its top at y = 1,
    // the point the picture test looks at.
    const Vec3 redBox{-2.5f, 0.5f, 0.0f};
    const Vec3 pillar{2.0f, 1.5f, 1.0f};
    const Vec3 emitter{0.0f, 1.0f, -2.5f};
};

// GoogleTest makes a new fixture for each test, so every test here gets a freshly built scene. If
// the backend does not start, the assertion leaves SetUp before Build and the test body is not
// run.
class BackendSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(scene.Start(error)) << error;
        scene.Build();
    }
    Scene scene;
};

TEST_F(BackendSmoke, TheSceneIsDrawnWhereItStands) {
    EXPECT_EQ(scene.engine.ScreenWidth(), W);
    EXPECT_EQ(scene.engine.ScreenHeight(), H);
    scene.Frames(20);
    // The process id keeps test programs running at the same time from writing over each other's
    // picture.
    auto dir = std::filesystem::temp_directory_path() / ("karvelon-smoke-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "smoke.png").string();
    std::string error;
    ASSERT_TRUE(scene.backend.Screenshot(path, error)) << error;
    engine::PngImage img;
    ASSERT_TRUE(engine::ReadPng(path, img, error)) << error;
    // KARVELON_SMOKE_SCREENSHOT=FILE keeps the picture for a person to look at.
    if (const char* keep = std::getenv("KARVELON_SMOKE_SCREENSHOT"); keep != nullptr && *keep != '\0') {
        // Has to come before the directory is removed below. Without overwrite_existing, a picture
        // left from an earlier run would make copy_file throw.
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(dir);
    ASSERT_EQ(img.width, W);
    ASSERT_EQ(img.height, H);

    // Each pixel's red, green and blue are packed into one int, so the set's size is the number of
    // different colours. Alpha is left out.
    std::set<int> colours;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        colours.insert(img.rgba[i] << 16 | img.rgba[i + 1] << 8 | img.rgba[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "a lit scene has many shades";

    // Background where nothing stands: the camera's clear colour.
    Rgb sky = At(img, 5, H - 5);
    // The clear colour of 0.1 red and 0.2 blue becomes 25.5 and 51 in 8 bits, so the background
    // must arrive without lighting or a tone curve.
    EXPECT_NEAR(sky.r, 26, 3);
    EXPECT_NEAR(sky.b, 51, 3);

    Rgb box = At(img, scene.Screen(scene.redBox + Vec3(0, 0.5f, 0)));
    EXPECT_GT(box.r, 2 * box.g + 40) << "the red box's top";

    // Ground in the pillar's shadow is darker than open ground just as far on the other side.
    Vec3 top = scene.pillar + Vec3(0, 1.0f, 0);
    Vec3 shaded = scene.GroundAlongSun(top);
    // Mirrors the shaded point through the pillar's foot. With the foot at (2, 0, 1) and shade at
    // (3, 0, 2) this gives x = 1 and z = 0. The height stays that of the pillar's centre, 1.5,
    // which is why y is set to zero next.
    Vec3 open = scene.pillar - (shaded - Vec3(scene.pillar.x, 0, scene.pillar.z));
    open.y = 0.0f;
    Rgb inShadow = At(img, scene.Screen(shaded));
    Rgb inLight = At(img, scene.Screen(open));
    // Written in whole numbers, this asks for shade below 70 percent of the light: beside lit
    // ground of 200 the shadow must be darker than 140.
    EXPECT_LT(inShadow.Luma() * 10, inLight.Luma() * 7) << inShadow.Luma() << " vs " << inLight.Luma();

    Rgb glow = At(img, scene.Screen(scene.emitter));
    EXPECT_GE(glow.g, 250) << "the particles glow green";
    // White would pass the check for strong green too, so green must also lead both other
    // channels.
    EXPECT_GT(glow.g, glow.r + 30);
    EXPECT_GT(glow.g, glow.b + 30);

    // The timer ring fills a quarter: from twelve to three o'clock.
    Vec2 c = Vec2(W - 100, H - 100);
    // Both probes lie about 42 pixels from the centre, well inside the radius of 60, in opposite
    // quarters. A ring filled all the way round would pass the first check and fail the second.
    Rgb filled = At(img, c + Vec2(30, 30));
    Rgb empty = At(img, c + Vec2(-30, -30));
    EXPECT_TRUE(filled.r > 200 && filled.g > 200 && filled.b < 60)
        << filled.r << "," << filled.g << "," << filled.b;
    EXPECT_FALSE(empty.r > 200 && empty.g > 200 && empty.b < 60);

    engine::UIRect b = scene.button->ScreenRect();
    Rgb magenta = At(img, b.Center());
    EXPECT_TRUE(magenta.r > 200 && magenta.g < 60 && magenta.b > 200);

    // Letters on the black label panel, when the machine has a font.
    engine::UIRect p = scene.panel->ScreenRect();
    int bright = 0;
    for (int y = static_cast<int>(p.y); y < static_cast<int>(p.y + p.height); ++y) {
        for (int x = static_cast<int>(p.x); x < static_cast<int>(p.x + p.width); ++x)
            bright += At(img, x, y).Luma() > 180;
    }
    // The skip leaves the test at this point, so it comes after all the checks that need no font.
    if (scene.backend.FontPath().empty()) {
        GTEST_SKIP() << "no TrueType font on this machine: text is not drawn";
    }
    EXPECT_GT(bright, 100) << "white letters on the label";
    // Two pixels in from the panel's corner there is no letter, so the black there shows that the
    // bright pixels come from the text and not from a pale panel.
    EXPECT_EQ(At(img, static_cast<int>(p.x) + 2, static_cast<int>(p.y) + 2).Luma(), 0);
}

TEST_F(BackendSmoke, AClickOnTheButtonReachesItsHandler) {
    scene.Frames(2);
    engine::UIRect b = scene.button->ScreenRect();
    // Only queues the event. The game sees it in the next RunFrame, so each click is followed by
    // at least one frame before the counter is read.
    auto click = [](Uint32 type, Vec2 pos) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // Zero marks a real mouse, not the SDL_TOUCH_MOUSEID that SDL gives to mouse events it
        // makes out of touches.
        e.button.which = 0;
        e.button.x = static_cast<Sint32>(pos.x);
        e.button.y = static_cast<Sint32>(H - pos.y);  // SDL counts rows from the top
        SDL_PushEvent(&e);
    };
    click(SDL_MOUSEBUTTONDOWN, b.Center());
    scene.Frames(1);
    // The press alone must not count: the handler runs on the release.
    EXPECT_EQ(scene.clicks, 0);
    click(SDL_MOUSEBUTTONUP, b.Center());
    scene.Frames(2);
    EXPECT_EQ(scene.clicks, 1);

    // A press that slides off the button and lifts elsewhere is no click.
    click(SDL_MOUSEBUTTONDOWN, b.Center());
    scene.Frames(1);
    click(SDL_MOUSEBUTTONUP, Vec2(10, 10));
    scene.Frames(2);
    EXPECT_EQ(scene.clicks, 1);
}

TEST_F(BackendSmoke, FingersKeysAndTheSteeringFinger) {
    engine::Input& input = *engine::Input::Of(scene.engine);
    // Only the scancode is filled in, the key's place on the keyboard, so the steering must not
    // depend on the layout's symbol.
    auto key = [](Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    scene.Frames(1);
    const engine::Touch* t = input.FindTouch(engine::SdlInput::VIRTUAL_FINGER);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, engine::TouchPhase::BEGAN);
    // A copy of where the thumb first lands, since the touch itself moves on. The later checks
    // measure against this point, and the touch is looked up again after each frame.
    Vec2 centre = t->position;
    EXPECT_TRUE(input.GetKey(engine::Key::W));
    scene.Frames(1);
    t = input.FindTouch(engine::SdlInput::VIRTUAL_FINGER);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, engine::TouchPhase::MOVED);
    EXPECT_GT(t->position.y, centre.y + 10.0f) << "W pushes the thumb up";
    EXPECT_NEAR(t->position.x, centre.x, 0.5f);
    // W has not been released, so this adds a sideways push to the upward one.
    key(SDL_KEYDOWN, SDL_SCANCODE_D);  // up and right together
    scene.Frames(1);
    t = input.FindTouch(engine::SdlInput::VIRTUAL_FINGER);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->position.x, centre.x + 10.0f);
    key(SDL_KEYUP, SDL_SCANCODE_W);
    key(SDL_KEYUP, SDL_SCANCODE_D);
    // Both releases arrive in the same frame. With no steering key left down, the finger must
    // lift, and its ENDED phase must still be visible for that frame.
    scene.Frames(1);
    t = input.FindTouch(engine::SdlInput::VIRTUAL_FINGER);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, engine::TouchPhase::ENDED);

    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    scene.Frames(1);
    EXPECT_TRUE(input.GetKeyDown(engine::Key::ESCAPE));
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);

    // A touch screen's fingers keep their own numbers, beside the mouse's finger 0.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // The numbers 7 and 42 are SDL's own. The engine hands out its own small number, 1 here, which
    // is what the test looks up.
    f.tfinger.touchId = 7;
    f.tfinger.fingerId = 42;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.75f;  // from the top
    SDL_PushEvent(&f);
    scene.Frames(1);
    const engine::Touch* finger = input.FindTouch(1);
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->phase, engine::TouchPhase::BEGAN);
    EXPECT_NEAR(finger->position.x, W * 0.25f, 0.5f);
    // SDL gives finger positions as fractions of the window from the top left, so 0.75 down is
    // 0.25 up: 112.5 pixels from the bottom, and 200 from the left.
    EXPECT_NEAR(finger->position.y, H * 0.25f, 0.5f);
}

TEST_F(BackendSmoke, TheWindowSizeReachesTheEngine) {
    // The new size is checked only after a frame has run, and the camera's aspect must follow it
    // from 16:9 to 4:3.
    scene.backend.SetWindowSize(640, 480);
    scene.Frames(1);
    EXPECT_EQ(scene.engine.ScreenWidth(), 640);
    EXPECT_EQ(scene.engine.ScreenHeight(), 480);
    EXPECT_FLOAT_EQ(scene.camera->Aspect(), 640.0f / 480.0f);
}

TEST_F(BackendSmoke, SoundsPlayOnTheMixer) {
    auto* audio = engine::AudioSystem::Of(scene.engine);
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(scene.backend.AudioDriver().empty());
    // Gives null when the audio system runs on some other backend, and then there would be no
    // channels to count.
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(&audio->Backend());
    ASSERT_NE(mixer, nullptr);
    // 12000 samples at 48000 a second make a quarter of a second. A step of 0.06 radians per
    // sample is a hum of about 458 Hz. Looping keeps it playing however long the frames take.
    std::vector<float> tone(48000 / 4);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
    auto& source = scene.engine.CreateObject("music").AddComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::FromSamples("hum", tone, 48000);
    source.loop = true;
    source.pitch = 1.5f;
    source.spatialBlend = 1.0f;
    source.Play();
    scene.Frames(2);
    EXPECT_EQ(mixer->PlayingChannels(), 1);
    source.volume = 0.2f;  // a fade step reaches the playing channel
    scene.Frames(1);
    // Still exactly one: a changed volume must alter the playing channel, not start a second one.
    EXPECT_EQ(mixer->PlayingChannels(), 1);
    source.Stop();
    scene.Frames(1);
    EXPECT_EQ(mixer->PlayingChannels(), 0);
}

TEST(BackendAudio, AMissingSoundDeviceFallsBackAndTheGameRuns) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer hold the old value after
    // setenv.
    std::string saved = old != nullptr ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys the scene, and with it the backend, before the driver variable
        // is put back. The fixture is not used because its SetUp would start the backend before
        // the variable is changed.
        Scene scene;
        std::string error;
        ASSERT_TRUE(scene.Start(error)) << error;
        EXPECT_EQ(scene.backend.AudioDriver(), "dummy");
        scene.Build();
        scene.Frames(3);
        EXPECT_EQ(scene.engine.GetTime().frameCount, 3);
    }
    if (saved.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
}

}  // namespace
