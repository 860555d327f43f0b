#pragma once
// The engine: scenes of objects and components, time, delayed calls,
// routines and the modules (physics, input, UI, audio, rendering) that
// backends plug in.
//
// One Engine::Tick(frameSeconds) is one frame, in this fixed order:
//   1. time        frameCount += 1; deltaTime = min(frameSeconds, maximumDeltaTime) x timeScale;
//                  time += deltaTime; unscaledTime += frameSeconds
//   2. frame start modules' OnFrameStart, in the order they were added (input, then UI events,
//                  then main-thread work posted by other threads)
//   3. Start       for every component that became active and enabled since the last frame
//                  (repeated until no new ones appear, so objects made in Start start too)
//   3b. app state  focus and pause changes the platform reported since the last frame, in
//                  order: OnApplicationFocus / OnApplicationPause of every active component
//   4. fixed steps while fixedTime + fixedDeltaTime <= time (at most maximumDeltaTime worth):
//                  FixedUpdate of every component; modules' OnPhysicsStep (the physics world
//                  moves bodies and dispatches contact and trigger events); routines waiting
//                  for a fixed step. At timeScale 0 no fixed step runs.
//   5. Update
//   6. routines    those whose wait ended (next frame, game seconds, real seconds, predicate)
//   7. delayed calls due by game time, in order of due time, then of scheduling
//   8. LateUpdate
//   9. render      modules' OnRender
//  10. end         destroys that are due (and what their OnDestroy destroys), then a
//                  requested scene load; modules' OnFrameEnd
// Work done in a phase of frame f is seen by the later phases of frame f. Game-time
// waits compare with Time::EPSILON of slack so that a 0.3 s wait at 60 fps ends on frame 18.
// A routine, delayed call or Start never runs in the frame phase it was created in,
// except that a routine runs at once up to its first wait when started.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// A part of the platform that takes part in the frame (physics, input, UI, audio, render).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameStart() {}
    virtual void OnPhysicsStep(float /*stepSeconds*/) {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
};

struct EngineConfig {
    uint64_t seed = 1;
    int screenWidth = 1280;
    int screenHeight = 720;
};

struct RoutineRecord {
    uint64_t id = 0;
    Component* owner = nullptr;
    Engine* engine = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitState wait;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    bool dead = false;  // frame destroyed; removed at the end of the frame
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created and still alive (one per process in practice).
    static Engine& Current();
    static Engine* CurrentOrNull();

    void Tick(float frameSeconds);
    bool InFrame() const { return inFrame_; }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Layers& GetLayers() { return layers_; }
    Random& GetRandom() { return SharedRandom(); }
    Application& GetApplication() { return application_; }
    // The platform reports the application's focus and pause here (the desktop
    // backend from window focus and foreground notifications; tests directly). A
    // change, not a repeat, reaches every active component in the next frame.
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPaused(bool isPaused);
    bool HasApplicationFocus() const { return hasFocus_; }
    bool IsApplicationPaused() const { return isPaused_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Scenes, registered by build index. A load requested inside a frame happens at
    // its end; outside a frame it happens at once.
    void RegisterScene(int index, std::string name, std::function<void(Scene&)> build);
    bool HasScene(int index) const { return sceneBuilders_.count(index) != 0; }
    void LoadScene(int index);
    bool IsSceneLoadPending() const { return pendingSceneLoad_.has_value(); }
    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    // Called after every scene load with the new scene.
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    Object& CreateObject(std::string name, Transform* parent = nullptr);
    Object& Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
    Object& Instantiate(const Template& tmpl, Transform* parent = nullptr);
    // Destroys at the end of this frame, or once delaySeconds of game time have passed.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    // Moves a root object (with its children) into the persistent scene.
    void DontDestroyOnLoad(Object& object);

    // Searches the active scene, then the persistent one; active objects only.
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindGameObjectsWithTag(std::string_view tag) const;
    Object* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& slot : components_) {
            Component* c = slot.component;
            if (c == nullptr || c->destroyed_) continue;
            if (!includeInactive && !c->owner_->ActiveInHierarchy()) continue;
            if (auto* t = CachedCast<T>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& slot : components_) {
            Component* c = slot.component;
            if (c == nullptr || c->destroyed_) continue;
            if (!includeInactive && !c->owner_->ActiveInHierarchy()) continue;
            if (auto* t = CachedCast<T>(c)) out.push_back(t);
        }
        return out;
    }

    template <class M, class... Args>
    M& AddModule(Args&&... args) {
        auto module = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class M>
    M* GetModule() const {
        for (const auto& m : modules_) {
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        }
        return nullptr;
    }

    // Inside a scope, components added wake (Awake, OnEnable) only when the outermost
    // scope ends, so that a whole hierarchy exists before any of it wakes.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
        ~ConstructionScope() { engine_.EndConstruction(); }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

    private:
        Engine& engine_;
    };

    size_t ObjectCount() const;
    size_t LiveRoutineCount() const;

private:
    friend class Object;
    friend class Component;
    friend void detail::SuspendOn(RoutineRecord*, std::coroutine_handle<>, WaitState);

    void EndConstruction();
    void FlushOutsideFrame();
    struct CallbackGuard {
        explicit CallbackGuard(Engine& e) : engine_(e) { ++engine_.callbackDepth_; }
        ~CallbackGuard();
        CallbackGuard(const CallbackGuard&) = delete;
        CallbackGuard& operator=(const CallbackGuard&) = delete;
        Engine& engine_;
    };
    void RegisterComponent(Component* c);
    void Wake(Component* c);
    void OnObjectActivated(Object& object);
    void OnObjectDeactivated(Object& object);
    void CallDisable(Component* c);

    void RunStarts();
    void DeliverApplicationStates();
    void RunFixedSteps();
    void RunComponents(void (Component::*method)(), uint8_t pass);
    void ResumeRoutines(bool fixedStep);
    void ResumeRecord(RoutineRecord& rec);
    void KillRecord(RoutineRecord& rec);
    RoutineRecord* FindRecord(uint64_t id) const;
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* owner);
    void RunDelayedCalls();
    void EnsureDelayedRegistered(Component* c);

    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyComponentNow(Component* c);
    void CollectGone();
    void ApplySceneLoad(int index);
    Scene* SceneOf(Object& object) const { return object.scene_; }

    Engine* previous_ = nullptr;
    Time time_;
    Layers layers_;
    Application application_;
    int screenWidth_;
    int screenHeight_;
    bool inFrame_ = false;
    bool hasFocus_ = true;
    bool isPaused_ = false;
    // Reported changes not yet delivered: (true: focus, false: pause, new value).
    std::vector<std::pair<bool, bool>> pendingAppStates_;
    int constructionDepth_ = 0;
    int callbackDepth_ = 0;
    uint64_t nextSerial_ = 1;
    uint64_t nextSeq_ = 1;
    uint64_t nextRoutineId_ = 1;

    std::map<int, std::pair<std::string, std::function<void(Scene&)>>> sceneBuilders_;
    std::optional<int> pendingSceneLoad_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;

    // Creation order; null once destroyed. Each slot keeps the passes that have
    // nothing to run (all of them until Start ran, then the empty ones), so a
    // pass skips those without touching the component.
    struct ComponentSlot {
        Component* component = nullptr;
        uint8_t skippedPasses = 0;
    };
    std::vector<ComponentSlot> components_;
    // Per pass (Update, FixedUpdate, LateUpdate), the slots it may run, in order;
    // rebuilt before a pass once any slot's skipped passes changed. Passes only
    // ever gain skipped components between two Start rounds, so a list made at
    // the start of a pass holds every component the pass has to run.
    std::array<std::vector<size_t>, 3> passSlots_;
    bool passSlotsDirty_ = true;
    void RebuildPassSlots();
    std::vector<Component*> pendingStart_;
    bool startsMayBeDue_ = true;  // something woke, was enabled or activated since the last Start round
    std::vector<Component*> pendingWake_;
    std::vector<Ref<Component>> delayedRegistry_;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroy_;
    bool anyGone_ = false;
    std::vector<std::unique_ptr<EngineModule>> modules_;
};

}  // namespace engine
