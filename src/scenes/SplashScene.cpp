#include "scenes/SplashScene.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "foundation/GameConstants.h"
#include "menu/SplashControl.h"

namespace Scenes {

using engine::Color;
using engine::MaterialRef;
using engine::Object;
using engine::PartPose;
using engine::PrimitiveMesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// Turns the camera rig slowly round the camp.
class SlowOrbit : public engine::Component {
public:
    float degreesPerSecond = 4.0f;
    void Update() override {
        auto& t = GetTransform();
        t.SetRotation(engine::AngleAxis(degreesPerSecond * GetTime().deltaTime, engine::VEC3_UP) *
                      t.Rotation());
    }
};

// A fire's light breathes; a sum of slow waves, so it never repeats visibly.
class FireFlicker : public engine::Component {
public:
    float baseIntensity = 2.2f;
    void Update() override {
        auto* light = GetComponent<engine::Light>();
        if (light == nullptr) return;
        auto t = static_cast<float>(GetTime().time);
        light->intensity =
            baseIntensity * (0.85f + 0.1f * std::sin(t * 11.0f) + 0.05f * std::sin(t * 23.0f + 1.3f));
    }
};

// The bar under the title fills over the splash's wait.
class LoadingBar : public engine::Component {
public:
    engine::Image* bar = nullptr;
    void Update() override {
        const Menu::SplashControl* splash = Menu::SplashControl::Instance();
        if (bar == nullptr || splash == nullptr || splash->loadTime <= 0.0f) return;
        bar->SetFillAmount(std::clamp(splash->elapsedTime / splash->loadTime, 0.0f, 1.0f));
    }
};

// Keeps the camp as wide on a tall screen as on a wide one: the view widens
// vertically until the width seen matches a 16:9 screen's.
class FitView : public engine::Component {
public:
    float wideFieldOfView = 40.0f;
    void LateUpdate() override {
        auto* cam = GetComponent<engine::Camera>();
        if (cam == nullptr) return;
        float wideAspect = 16.0f / 9.0f;
        float aspect = cam->Aspect();
        float tanHalf = std::tan(wideFieldOfView * 0.5f * engine::DEG2RAD);
        if (aspect < wideAspect) tanHalf *= wideAspect / aspect;
        cam->fieldOfView = std::min(80.0f, 2.0f * std::atan(tanHalf) * engine::RAD2DEG);
    }
};

MaterialRef Mat(const Color& c, const char* name) {
    return engine::Material::Create(c, name);
}

Object& Prop(engine::Engine& e, const char* name, PrimitiveMesh mesh, const MaterialRef& m, const Vec3& pos,
             const Vec3& scale, float yaw = 0.0f, float roll = 0.0f) {
    Object& o = e.CreateObject(name);
    o.GetTransform().SetPosition(pos);
    o.GetTransform().SetRotation(engine::Euler({0.0f, yaw, roll}));
    o.GetTransform().SetLocalScale(scale);
    o.AddComponent<engine::MeshRenderer>(mesh, m);
    return o;
}

std::shared_ptr<engine::AnimatorController> SoldierController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("IsRun", engine::AnimatorParameterType::BOOL)
        .AddParameter("RunMultipler", engine::AnimatorParameterType::FLOAT, 1.0f);
    auto& base = c->AddLayer("Base Layer", 1.0f);
    base.AddState("Idle", 2.0f, true);
    base.AddState("Run", 0.6f, true).speedParameter = "RunMultipler";
    base.AddTransition("Idle", "Run").When("IsRun");
    base.AddTransition("Run", "Idle").When("IsRun", engine::AnimatorConditionMode::IF_NOT);
    return c;
}

void Soldier(engine::Engine& e, const Vec3& pos, float yaw, const Color& skin, bool running,
             const std::shared_ptr<engine::AnimatorController>& controller) {
    static const MaterialRef uniform = Mat({0.33f, 0.40f, 0.22f, 1.0f}, "Uniform");
    static const MaterialRef boots = Mat({0.16f, 0.13f, 0.10f, 1.0f}, "Boots");
    static const MaterialRef gunMetal = Mat({0.12f, 0.12f, 0.13f, 1.0f}, "Gun");
    MaterialRef skinMat = Mat(skin, "Skin");
    Object& root = e.CreateObject("Soldier");
    root.GetTransform().SetPosition(pos);
    root.GetTransform().SetRotation(engine::AngleAxis(yaw, engine::VEC3_UP));
    auto& anim = root.AddComponent<engine::Animator>(controller);
    anim.SetBool("IsRun", running);
    anim.SetFloat("RunMultipler", 1.2f);
    engine::AddModelPart(root, "Leg L", PrimitiveMesh::CAPSULE, boots,
                         {{-0.13f, 0.42f, 0.0f}, {0.2f, 0.42f, 0.2f}});
    engine::AddModelPart(root, "Leg R", PrimitiveMesh::CAPSULE, boots,
                         {{0.13f, 0.42f, 0.0f}, {0.2f, 0.42f, 0.2f}});
    engine::AddModelPart(root, "Body", PrimitiveMesh::BOX, uniform,
                         {{0.0f, 1.12f, 0.0f}, {0.52f, 0.62f, 0.3f}});
    engine::AddModelPart(root, "Head", PrimitiveMesh::SPHERE, skinMat, {{0.0f, 1.63f, 0.0f}, Vec3(0.3f)});
    engine::AddModelPart(root, "Helmet", PrimitiveMesh::SPHERE, uniform,
                         {{0.0f, 1.72f, -0.01f}, {0.34f, 0.2f, 0.36f}});
    engine::AddModelPart(root, "Arm L", PrimitiveMesh::CAPSULE, uniform,
                         {{-0.33f, 1.12f, 0.12f}, {0.13f, 0.3f, 0.13f}, engine::Euler({-60.0f, 0.0f, 0.0f})});
    engine::AddModelPart(root, "Arm R", PrimitiveMesh::CAPSULE, uniform,
                         {{0.33f, 1.12f, 0.12f}, {0.13f, 0.3f, 0.13f}, engine::Euler({-60.0f, 0.0f, 0.0f})});
    engine::AddModelPart(root, "Gun", PrimitiveMesh::BOX, gunMetal,
                         {{0.1f, 1.05f, 0.45f}, {0.08f, 0.12f, 0.75f}});
}

void Tree(engine::Engine& e, const Vec3& pos, float size) {
    static const MaterialRef bark = Mat({0.36f, 0.25f, 0.16f, 1.0f}, "Bark");
    static const MaterialRef leaves = Mat({0.22f, 0.45f, 0.20f, 1.0f}, "Leaves");
    static const MaterialRef leavesLight = Mat({0.30f, 0.55f, 0.24f, 1.0f}, "Leaves Light");
    Object& root = e.CreateObject("Tree");
    root.GetTransform().SetPosition(pos);
    root.GetTransform().SetLocalScale(Vec3(size));
    engine::AddModelPart(root, "Trunk", PrimitiveMesh::CYLINDER, bark, {{0, 0.9f, 0}, {0.3f, 0.9f, 0.3f}});
    engine::AddModelPart(root, "Crown", PrimitiveMesh::SPHERE, leaves, {{0, 2.3f, 0}, {1.8f, 1.6f, 1.8f}});
    engine::AddModelPart(root, "Crown Top", PrimitiveMesh::SPHERE, leavesLight,
                         {{0.2f, 3.0f, 0.1f}, {1.1f, 1.0f, 1.1f}});
}

void CampFire(engine::Engine& e, const Vec3& pos) {
    static const MaterialRef stone = Mat({0.45f, 0.44f, 0.42f, 1.0f}, "Stone");
    static const MaterialRef wood = Mat({0.30f, 0.19f, 0.10f, 1.0f}, "Firewood");
    Object& root = e.CreateObject("Camp Fire");
    root.GetTransform().SetPosition(pos);
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * engine::PI / 4.0f;
        engine::AddModelPart(root, "Stone", PrimitiveMesh::SPHERE, stone,
                             {{std::cos(a) * 0.55f, 0.08f, std::sin(a) * 0.55f}, {0.28f, 0.18f, 0.24f}});
    }
    engine::AddModelPart(root, "Log", PrimitiveMesh::CYLINDER, wood,
                         {{0, 0.12f, 0}, {0.12f, 0.35f, 0.12f}, engine::Euler({90.0f, 30.0f, 0.0f})});
    engine::AddModelPart(root, "Log", PrimitiveMesh::CYLINDER, wood,
                         {{0, 0.12f, 0}, {0.12f, 0.35f, 0.12f}, engine::Euler({90.0f, -40.0f, 0.0f})});

    Object& flames = e.CreateObject("Flames", &root.GetTransform());
    flames.GetTransform().SetLocalPosition({0, 0.25f, 0});
    auto& fire = flames.AddComponent<engine::ParticleSystem>();
    fire.shape = engine::ParticleShape::SPHERE;
    fire.radius = 0.22f;
    fire.rateOverTime = 45.0f;
    fire.startLifetime = engine::MinMaxFloat(0.45f, 0.8f);
    fire.startSpeed = engine::MinMaxFloat(0.1f, 0.4f);
    fire.startVelocity = Vec3(0.0f, 1.3f, 0.0f);
    fire.startSize = engine::MinMaxFloat(0.35f, 0.6f);
    fire.sizeOverLifetimeEnd = 0.2f;
    fire.colorOverLifetime = engine::Gradient{{0.0f, {1.0f, 0.85f, 0.4f, 0.0f}},
                                              {0.15f, {1.0f, 0.7f, 0.25f, 0.9f}},
                                              {0.6f, {1.0f, 0.35f, 0.08f, 0.6f}},
                                              {1.0f, {0.6f, 0.1f, 0.02f, 0.0f}}};
    fire.material = Mat(Color(1.0f), "Fire");
    fire.material->additive = true;
    fire.SetRandomSeed(11);

    auto& smoke = flames.AddComponent<engine::ParticleSystem>();
    smoke.shape = engine::ParticleShape::SPHERE;
    smoke.radius = 0.2f;
    smoke.rateOverTime = 7.0f;
    smoke.startLifetime = engine::MinMaxFloat(2.5f, 3.5f);
    smoke.startSpeed = engine::MinMaxFloat(0.05f, 0.2f);
    smoke.startVelocity = Vec3(0.15f, 0.9f, 0.05f);
    smoke.startSize = engine::MinMaxFloat(0.5f, 0.8f);
    smoke.sizeOverLifetimeEnd = 3.0f;
    smoke.startDelay = 0.0f;
    smoke.colorOverLifetime = engine::Gradient{{0.0f, {0.5f, 0.5f, 0.5f, 0.0f}},
                                               {0.2f, {0.45f, 0.45f, 0.47f, 0.35f}},
                                               {1.0f, {0.6f, 0.6f, 0.62f, 0.0f}}};
    smoke.SetRandomSeed(12);

    Object& glow = e.CreateObject("Fire Light", &root.GetTransform());
    glow.GetTransform().SetLocalPosition({0, 0.7f, 0});
    auto& light =
        glow.AddComponent<engine::Light>(engine::LightType::POINT, Color(1.0f, 0.6f, 0.3f, 1.0f), 2.2f);
    light.range = 5.5f;
    glow.AddComponent<FireFlicker>();
}

void SplashInterface(engine::Engine& e) {
    Object& obj = e.CreateObject("Splash Canvas");
    auto& canvas = obj.AddComponent<engine::Canvas>();
    canvas.referenceResolution = Vec2(1920.0f, 1080.0f);
    canvas.matchWidthOrHeight = 0.5f;
    engine::Widget& root = canvas.Root();

    auto& band = root.AddChild<engine::Panel>("Title Band", Color(0.05f, 0.07f, 0.09f, 0.6f));
    band.Place({0.5f, 1.0f}, {0.0f, -60.0f}, {1100.0f, 250.0f}, {0.5f, 1.0f});
    auto& shadow = band.AddChild<engine::Text>("Title Shadow", "KARVELON", 150.0f);
    shadow.Place({0.5f, 0.5f}, {5.0f, 15.0f}, {1100.0f, 180.0f});
    shadow.color = Color(0.0f, 0.0f, 0.0f, 0.6f);
    shadow.wrap = false;
    auto& title = band.AddChild<engine::Text>("Title", "KARVELON", 150.0f);
    title.Place({0.5f, 0.5f}, {0.0f, 20.0f}, {1100.0f, 180.0f});
    title.color = Color(0.98f, 0.86f, 0.42f, 1.0f);
    title.wrap = false;
    auto& subtitle = band.AddChild<engine::Text>("Subtitle", "One hundred countries to win", 40.0f);
    subtitle.Place({0.5f, 0.0f}, {0.0f, 40.0f}, {1000.0f, 50.0f}, {0.5f, 0.0f});
    subtitle.color = Color(0.9f, 0.92f, 0.95f, 1.0f);

    auto& frame = root.AddChild<engine::Panel>("Loading Frame", Color(0.05f, 0.07f, 0.09f, 0.7f));
    frame.Place({0.5f, 0.0f}, {0.0f, 150.0f}, {640.0f, 34.0f}, {0.5f, 0.0f});
    auto& bar = frame.AddChild<engine::Image>("Loading Bar", Color(0.98f, 0.74f, 0.18f, 1.0f));
    bar.Stretch(5.0f, 5.0f, 5.0f, 5.0f);
    bar.raycastTarget = false;
    bar.SetFill(engine::FillType::HORIZONTAL, 0.0f, engine::FillOrigin::LEFT);
    auto& note = root.AddChild<engine::Text>("Tap Note", "TAP TO CONTINUE", 38.0f);
    note.Place({0.5f, 0.0f}, {0.0f, 70.0f}, {1200.0f, 56.0f}, {0.5f, 0.0f});
    note.color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    obj.AddComponent<LoadingBar>().bar = &bar;
    obj.AddComponent<Menu::SplashControl>();
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    engine::Engine& e = scene.GetEngine();

    auto& settings = e.CreateObject("Render Settings").AddComponent<engine::RenderSettings>();
    settings.ambientSkyColor = Color(0.55f, 0.62f, 0.75f, 1.0f);
    settings.ambientGroundColor = Color(0.35f, 0.30f, 0.24f, 1.0f);
    settings.ambientIntensity = 0.8f;
    settings.fog = true;
    settings.fogColor = Color(0.72f, 0.80f, 0.88f, 1.0f);
    settings.fogStartDistance = 22.0f;
    settings.fogEndDistance = 70.0f;

    Object& rig = e.CreateObject("Camera Rig");
    rig.GetTransform().SetPosition({0.0f, 0.6f, 0.0f});
    rig.GetTransform().SetRotation(engine::AngleAxis(-25.0f, engine::VEC3_UP));
    rig.AddComponent<SlowOrbit>();
    Object& camObj = e.CreateObject("Main Camera", &rig.GetTransform());
    camObj.SetTag("MainCamera");
    camObj.GetTransform().SetLocalPosition({0.0f, 8.0f, -15.0f});
    camObj.GetTransform().SetLocalRotation(engine::Euler({26.0f, 0.0f, 0.0f}));
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.fieldOfView = 40.0f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 200.0f;
    cam.backgroundColor = settings.fogColor;
    camObj.AddComponent<FitView>().wideFieldOfView = cam.fieldOfView;

    Object& sun = e.CreateObject("Sun");
    sun.GetTransform().SetRotation(engine::Euler({48.0f, -35.0f, 0.0f}));
    auto& light = sun.AddComponent<engine::Light>(engine::LightType::DIRECTIONAL,
                                                  Color(1.0f, 0.94f, 0.82f, 1.0f), 1.0f);
    light.shadowStrength = 0.75f;

    MaterialRef ground = Mat({0.58f, 0.62f, 0.36f, 1.0f}, "Semi Grass");
    Object& floor = Prop(e, "Ground", PrimitiveMesh::PLANE, ground, {0, 0, 0}, {8.0f, 1.0f, 8.0f});
    floor.GetComponent<engine::MeshRenderer>()->castShadows = false;
    MaterialRef dirt = Mat({0.62f, 0.52f, 0.38f, 1.0f}, "Dirt");
    Object& path = Prop(e, "Path", PrimitiveMesh::DISC, dirt, {0, 0.01f, 0}, {9.0f, 1.0f, 9.0f});
    path.GetComponent<engine::MeshRenderer>()->castShadows = false;

    MaterialRef crate = Mat({0.60f, 0.42f, 0.22f, 1.0f}, "Crate");
    MaterialRef crateDark = Mat({0.48f, 0.33f, 0.18f, 1.0f}, "Crate Dark");
    Prop(e, "Crate", PrimitiveMesh::BOX, crate, {3.0f, 0.5f, 1.5f}, Vec3(1.0f), 12.0f);
    Prop(e, "Crate", PrimitiveMesh::BOX, crateDark, {3.9f, 0.4f, 2.6f}, Vec3(0.8f), -20.0f);
    Prop(e, "Crate", PrimitiveMesh::BOX, crate, {3.3f, 1.35f, 1.7f}, Vec3(0.7f), 40.0f);
    MaterialRef sand = Mat({0.76f, 0.68f, 0.50f, 1.0f}, "Sandbag");
    for (int i = 0; i < 5; ++i) {
        // Capsules laid on their side, the upper row over the gaps of the lower one.
        Prop(e, "Sandbag", PrimitiveMesh::CAPSULE, sand, {-4.5f + static_cast<float>(i) * 0.95f, 0.22f, 4.0f},
             {0.45f, 0.5f, 0.5f}, 0.0f, 90.0f);
        if (i < 4) {
            Prop(e, "Sandbag", PrimitiveMesh::CAPSULE, sand,
                 {-4.0f + static_cast<float>(i) * 0.95f, 0.62f, 4.0f}, {0.42f, 0.48f, 0.46f}, 0.0f, 90.0f);
        }
    }
    MaterialRef barrel = Mat({0.62f, 0.16f, 0.12f, 1.0f}, "Barrel");
    MaterialRef barrelBlue = Mat({0.16f, 0.30f, 0.52f, 1.0f}, "Barrel Blue");
    Prop(e, "Barrel", PrimitiveMesh::CYLINDER, barrel, {-3.2f, 0.6f, -1.8f}, {0.7f, 0.6f, 0.7f});
    Prop(e, "Barrel", PrimitiveMesh::CYLINDER, barrelBlue, {-2.4f, 0.6f, -2.5f}, {0.7f, 0.6f, 0.7f});
    MaterialRef rock = Mat({0.52f, 0.51f, 0.50f, 1.0f}, "Rock");
    Prop(e, "Rock", PrimitiveMesh::SPHERE, rock, {5.5f, 0.3f, -3.5f}, {1.6f, 0.9f, 1.2f}, 30.0f);
    Prop(e, "Rock", PrimitiveMesh::SPHERE, rock, {-6.5f, 0.25f, 1.0f}, {1.1f, 0.7f, 1.4f}, -10.0f);

    Tree(e, {-6.0f, 0, 5.5f}, 1.2f);
    Tree(e, {6.5f, 0, 4.5f}, 1.0f);
    Tree(e, {-6.5f, 0, -4.0f}, 0.9f);
    Tree(e, {8.0f, 0, -1.0f}, 1.1f);
    Tree(e, {-1.0f, 0, 9.0f}, 1.4f);

    MaterialRef pole = Mat({0.8f, 0.8f, 0.82f, 1.0f}, "Pole");
    // The camp's flag stands on the near side, clear of the title on a wide screen.
    Prop(e, "Flag Pole", PrimitiveMesh::CYLINDER, pole, {-4.6f, 1.7f, 1.0f}, {0.08f, 1.7f, 0.08f});
    // The game's own colours, no nation's flag.
    MaterialRef flag = Mat({0.98f, 0.74f, 0.18f, 1.0f}, "Flag");
    flag->doubleSided = true;
    // Lit by the fire and the evening sun from behind: a little glow keeps its colour.
    flag->emissionColor = Color(0.40f, 0.28f, 0.05f, 1.0f);
    Prop(e, "Flag", PrimitiveMesh::QUAD, flag, {-3.8f, 2.85f, 1.0f}, {1.6f, 1.0f, 1.0f}, 180.0f);
    MaterialRef star = Mat({0.10f, 0.12f, 0.18f, 1.0f}, "Flag Star");
    star->doubleSided = true;
    Object& disc = Prop(e, "Flag Star", PrimitiveMesh::DISC, star, {-3.8f, 2.85f, 0.97f}, {0.34f, 1.0f, 0.34f});
    disc.GetTransform().SetRotation(engine::Euler({90.0f, 0.0f, 0.0f}));

    auto controller = SoldierController();
    Soldier(e, {1.2f, 0, -1.0f}, 200.0f, {0.87f, 0.70f, 0.56f, 1.0f}, false, controller);
    Soldier(e, {-1.4f, 0, -0.4f}, 150.0f, {0.55f, 0.38f, 0.26f, 1.0f}, false, controller);
    Soldier(e, {0.2f, 0, 2.6f}, 90.0f, {0.76f, 0.58f, 0.42f, 1.0f}, true, controller);
    CampFire(e, {0.0f, 0.0f, 0.6f});

    Object& sign = e.CreateObject("Camp Sign");
    sign.GetTransform().SetPosition({3.4f, 2.6f, 1.7f});
    auto& signText =
        sign.AddComponent<engine::TextMesh>("TRAINING CAMP", Color(1.0f, 0.95f, 0.8f, 1.0f), 0.45f);
    signText.faceCamera = true;
    signText.bold = true;
    signText.outline = true;

    SplashInterface(e);
}

void RegisterSplashScene(engine::Engine& engine) {
    engine.RegisterScene(Constants::SceneIndex::SPLASH, "Splash", BuildSplashScene);
}

}  // namespace Scenes
