// How long the desktop backend takes per frame with a battle-sized scene: about
// 300 mesh renderers (props and soldiers made of parts) under one shadowing sun,
// two point lights, rain and smoke particles, world text and an interface, at
// 1280x720, drawn offscreen and waited for (glFinish) so the GPU's work counts.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;

namespace {

// Fills an engine with a fixed battle scene, lets the SDL backend draw it offscreen and prints
// what a frame costs. main() reads the options, starts the backend, calls BuildBattle(), runs 90
// untimed frames and then times each further frame up to the end of its GPU work. Wall time is
// kept per frame for the percentiles, while CPU time is read once before and once after the whole
// loop and divided by the frame count. The printed scene counts are those of the last frame, next
// to the number of mesh renderers found in the engine.
int CountRenderers(const engine::Engine& e) {
    return static_cast<int>(e.FindObjectsOfType<engine::MeshRenderer>().size());
}

// Switches for the costly parts. Props, soldiers and particle systems are created either way and
// merely set inactive, so the object count stays the same. The ground, the lights and the
// interface have no switch.
struct BenchScene {
    bool props = true;
    bool shadows = true;
    bool particles = true;
};

// Places everything by constants and loop indexes, so two runs with the same switches start from
// the same scene. 140 props, 20 soldiers of seven parts and the ground come to 281 meshes.
void BuildBattle(engine::Engine& e, const BenchScene& what) {
    auto& camObj = e.CreateObject("camera");
    camObj.GetTransform().SetRotation(engine::Euler({60.0f, 0.0f, 0.0f}));
    // The rotation must be set first: the camera backs off 30 units along its own forward axis,
    // which keeps the world origin in the middle of the view.
    camObj.GetTransform().SetPosition(camObj.GetTransform().Forward() * -30.0f);
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.orthographic = true;
    // 314.367 * 0.5625 * cos 30° = 153.14, whose root is 12.375; half of that gives a size of
    // 6.19.
    cam.orthographicSize = 0.5f * std::sqrt(314.367f * 720.0f / 1280.0f * std::cos(30.0f * engine::DEG2RAD));
    cam.backgroundColor = Color(0.3f, 0.4f, 0.5f, 1.0f);

    auto& sun = e.CreateObject("sun");
    sun.GetTransform().SetRotation(engine::Euler({50.0f, -30.0f, 0.0f}));
    // Without shadows the sun still lights the scene; only its shadow strength drops to 0. The
    // difference between the two runs is then the cost of shadows, not of the light.
    sun.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL, Color(1.0f), 1.0f).shadowStrength =
        what.shadows ? 0.8f : 0.0f;
    for (int i = 0; i < 2; ++i) {
        auto& flash = e.CreateObject("flash");
        // The lights stand at x = -4 and x = 4 with a range of 4, so their reaches just meet at x
        // = 0.
        flash.GetTransform().SetPosition({-4.0f + 8.0f * static_cast<float>(i), 1.0f, 0.0f});
        flash.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.7f, 0.3f, 1.0f), 2.0f)
            .range = 4.0f;
    }

    auto ground = engine::Material::Create(Color(0.6f, 0.55f, 0.4f, 1.0f));
    auto& g = e.CreateObject("ground");
    g.GetTransform().SetLocalScale({3.0f, 1.0f, 2.0f});
    // The one mesh that casts no shadow; it lies below everything that could receive one.
    g.AddComponent<engine::MeshRenderer>(PrimitiveMesh::PLANE, ground).castShadows = false;

    const PrimitiveMesh kinds[] = {PrimitiveMesh::BOX, PrimitiveMesh::SPHERE, PrimitiveMesh::CYLINDER,
                                   PrimitiveMesh::CAPSULE};
    std::vector<engine::MaterialRef> materials;
    // Six shared materials, from red 0.3 and blue 0.8 to red 0.8 and blue 0.3, in steps of 0.1.
    for (int i = 0; i < 6; ++i) {
        materials.push_back(engine::Material::Create(
            Color(0.3f + 0.1f * static_cast<float>(i), 0.5f, 0.8f - 0.1f * static_cast<float>(i), 1.0f)));
    }
    // Runs through both loops, 0 to 139, and picks mesh and material together: n = 7 is a capsule
    // with material 1. The pairing repeats every 12 props.
    int n = 0;
    for (int x = 0; x < 14; ++x) {
        for (int z = 0; z < 10; ++z, ++n) {
            auto& o = e.CreateObject("prop");
            o.SetActive(what.props);
            // A grid of 14 by 10, from x = -10.5 to 10.3 and z = -6 to 5.7.
            o.GetTransform().SetPosition(
                {-10.5f + 1.6f * static_cast<float>(x), 0.4f, -6.0f + 1.3f * static_cast<float>(z)});
            o.GetTransform().SetLocalScale(Vec3(0.6f));
            o.AddComponent<engine::MeshRenderer>(kinds[n % 4], materials[static_cast<size_t>(n % 6)]);
        }
    }
    // Two materials serve all the soldiers, and so does the one animator controller below.
    auto uniform = engine::Material::Create(Color(0.35f, 0.4f, 0.25f, 1.0f));
    auto skin = engine::Material::Create(Color(0.8f, 0.62f, 0.48f, 1.0f));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer", 1.0f).AddState("Run", 0.6f, true);
    for (int i = 0; i < 20; ++i) {
        auto& s = e.CreateObject("soldier");
        s.SetActive(what.props);
        // The soldiers stand in a line from x = -9 to 9.05, staggered over three depths: z = 6.5,
        // 5.9 and 5.3.
        s.GetTransform().SetPosition(
            {-9.0f + 0.95f * static_cast<float>(i), 0.0f, 6.5f - 0.6f * static_cast<float>(i % 3)});
        s.AddComponent<engine::Animator>(controller).SetBool("IsRun", i % 2 == 0);
        engine::AddModelPart(s, "legs", PrimitiveMesh::CAPSULE, uniform,
                             {{0, 0.45f, 0}, {0.3f, 0.45f, 0.3f}});
        engine::AddModelPart(s, "body", PrimitiveMesh::BOX, uniform, {{0, 1.1f, 0}, {0.5f, 0.6f, 0.3f}});
        engine::AddModelPart(s, "head", PrimitiveMesh::SPHERE, skin, {{0, 1.6f, 0}, Vec3(0.3f)});
        engine::AddModelPart(s, "helmet", PrimitiveMesh::SPHERE, uniform,
                             {{0, 1.7f, 0}, {0.34f, 0.2f, 0.34f}});
        engine::AddModelPart(s, "arm l", PrimitiveMesh::CAPSULE, uniform,
                             {{-0.32f, 1.1f, 0.1f}, {0.12f, 0.3f, 0.12f}});
        engine::AddModelPart(s, "arm r", PrimitiveMesh::CAPSULE, uniform,
                             {{0.32f, 1.1f, 0.1f}, {0.12f, 0.3f, 0.12f}});
        engine::AddModelPart(s, "gun", PrimitiveMesh::BOX, skin, {{0.1f, 1.0f, 0.4f}, {0.08f, 0.1f, 0.7f}});
        // Every fourth soldier, five in all, carries a name. The label is a child of the soldier,
        // so it goes away with it when props are off.
        if (i % 4 == 0) {
            auto& label = e.CreateObject("name", &s.GetTransform());
            label.GetTransform().SetLocalPosition({0, 2.2f, 0});
            auto& t =
                label.AddComponent<engine::TextMesh>("SOLDIER " + std::to_string(i), Color(1.0f), 0.35f);
            t.faceCamera = true;
        }
    }

    auto& rain = e.CreateObject("rain");
    rain.SetActive(what.particles);
    rain.GetTransform().SetPosition({0.0f, 12.0f, 0.0f});
    // Turned a quarter about x, the emitter's forward axis points straight down and the 18-unit
    // side of its box lies along world z.
    rain.GetTransform().SetRotation(engine::Euler({90.0f, 0.0f, 0.0f}));
    auto& r = rain.AddComponent<engine::ParticleSystem>();
    r.shape = engine::ParticleShape::BOX;
    r.boxSize = Vec3(26.0f, 18.0f, 0.5f);
    // 900 a second living 1 s makes about 900 drops at a time, well under the cap of 2,000. At
    // speed 14 a drop from y = 12 reaches the ground after about 0.86 s.
    r.rateOverTime = 900.0f;
    r.startLifetime = 1.0f;
    r.startSpeed = 14.0f;
    r.startSize = 0.05f;
    r.renderMode = engine::ParticleRenderMode::STRETCHED;
    r.startColor = Color(0.8f, 0.85f, 1.0f, 0.5f);
    r.maxParticles = 2000;
    auto& smoke = e.CreateObject("smoke");
    smoke.SetActive(what.particles);
    smoke.GetTransform().SetPosition({3.0f, 0.5f, -2.0f});
    auto& s = smoke.AddComponent<engine::ParticleSystem>();
    // 30 a second living 3 s levels off at about 90 particles: few, but large and see-through, so
    // they overlap in the picture.
    s.rateOverTime = 30.0f;
    s.startLifetime = 3.0f;
    s.startSpeed = 0.5f;
    s.startSize = 1.2f;
    s.startColor = Color(0.5f, 0.5f, 0.5f, 0.4f);

    auto& ui = e.CreateObject("hud").AddComponent<engine::Canvas>();
    auto& bar = ui.Root().AddChild<engine::Image>("health", Color(0.2f, 0.9f, 0.3f, 1.0f));
    bar.Place({0.0f, 1.0f}, {40.0f, -40.0f}, {500.0f, 40.0f}, {0.0f, 1.0f});
    // Partial fills, here a bar and further down a ring, so that both the horizontal and the
    // radial kind are drawn.
    bar.SetFill(engine::FillType::HORIZONTAL, 0.7f, engine::FillOrigin::LEFT);
    auto& lock = ui.Root().AddChild<engine::Image>("lock", Color(1.0f, 0.8f, 0.2f, 0.8f));
    lock.spriteId = "circle";
    lock.Place({1.0f, 0.0f}, {-150.0f, 150.0f}, {200.0f, 200.0f});
    lock.SetFill(engine::FillType::RADIAL, 0.6f, engine::FillOrigin::TOP);
    auto& score = ui.Root().AddChild<engine::Text>("score", "KILLED 12 / 40", 48.0f);
    score.Place({0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 80.0f});
    ui.Root()
        .AddChild<engine::Button>("pause", Color(0.2f, 0.2f, 0.25f, 0.9f))
        .Place({1.0f, 1.0f}, {-80.0f, -80.0f}, {100.0f, 100.0f});
}

// CPU seconds of every thread of the process so far: what the frames cost the
// machine, whatever else it is running.
double ProcessCpuSeconds() {
    // Adds user and system time, with whole seconds and microseconds summed apart: 1.25 s user and
    // 0.5 s system give 1.75.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Takes the list by value, so sorting leaves the caller's order alone. It must not be empty.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    // Nearest rank, held to the last index. For 600 values, p = 0.5 gives index 300, p = 0.99
    // gives 593, and p = 1 gives 599, the maximum.
    size_t i = static_cast<size_t>(
        std::min<double>(static_cast<double>(v.size() - 1), p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    int quality = 2;
    BenchScene what;
    // Options come in name and value pairs. A last name without a value is ignored, and an unknown
    // name is skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        // Text that is no number reads as 0 and becomes 1, so there is always at least one timed
        // frame to divide by and take percentiles of.
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--quality") == 0) quality = std::atoi(argv[i + 1]);
        // Parts switched off (0) show what each costs.
        if (std::strcmp(argv[i], "--props") == 0) what.props = std::atoi(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--shadows") == 0) what.shadows = std::atoi(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--particles") == 0) what.particles = std::atoi(argv[i + 1]) != 0;
    }
    // Has to happen before the backend starts. A driver already set in the environment is kept.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetStderrLevel(engine::LogLevel::WARNING);
    engine::Engine e(engine::EngineConfig{1, 1280, 720});
    e.GetApplication().SetQualityLevel(quality);
    // Declared after the engine, so it is destroyed before it.
    engine::SdlBackend backend;
    engine::BackendConfig config;
    config.offscreen = true;
    // Game time advances by the same step however long a frame takes to draw, so a slow machine
    // simulates the same scene as a fast one.
    config.fixedFrameSeconds = 1.0f / 60.0f;
    std::string error;
    if (!backend.Start(e, config, error)) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    BuildBattle(e, what);
    // Warm up: shaders compile, text pictures and particle counts settle.
    for (int i = 0; i < 90; ++i)
        backend.RunFrame();
    // Waits for what the warm-up frames still have queued, which would otherwise be counted in the
    // first timed frame.
    backend.FinishGpu();
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    double cpuStart = ProcessCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        backend.RunFrame();
        // Inside the timed span: without the wait, the figure could leave out GPU work still under
        // way.
        backend.FinishGpu();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // Seconds to milliseconds per frame: 9 s of CPU over 600 frames is 15 ms. With several threads
    // busy this can exceed the wall time.
    double cpuPerFrame = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
    const engine::RenderStats& st = backend.LastRenderStats();
    double sum = 0.0;
    for (double v : ms)
        sum += v;
    // The shadow caster figure is the sum of both counters, and the kept ones are then named as
    // part of it: 40 drawn anew and 60 kept print as 100, 60 of them kept.
    std::printf(
        "frames %d at 1280x720, quality %d, %d mesh renderers (%d drawn, %d shadow casters, %d of them still "
        "and from the kept map), "
        "%d particles, %d world quads, %d ui items, %d draw calls\n",
        frames, quality, CountRenderers(e), st.meshes, st.shadowCasters + st.shadowCastersKept, st.shadowCastersKept,
        st.particles, st.quads, st.uiItems,
        st.drawCalls);
    std::printf("frame ms: median %.2f  p99 %.2f  mean %.2f  max %.2f; cpu ms per frame, all threads: %.1f\n",
                Percentile(ms, 0.5), Percentile(ms, 0.99), sum / static_cast<double>(ms.size()),
                Percentile(ms, 1.0), cpuPerFrame);
    return 0;
}
