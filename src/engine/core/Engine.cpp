#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
constexpr int PERSISTENT_SCENE_INDEX = -2;
constexpr int EMPTY_SCENE_INDEX = -1;
}  // namespace

Engine::Engine(EngineConfig config) : screenWidth_(config.screenWidth), screenHeight_(config.screenHeight) {
    // The engine that was current is remembered and restored by the destructor, so nested engines
    // must be destroyed in reverse order of creation.
    previous_ = CurrentEngine();
    CurrentEngine() = this;
    SharedRandom().InitState(config.seed);
    activeScene_ = std::make_unique<Scene>(*this, EMPTY_SCENE_INDEX, "Empty");
    persistentScene_ = std::make_unique<Scene>(*this, PERSISTENT_SCENE_INDEX, "DontDestroyOnLoad");
}

Engine::~Engine() {
    // Tear down as a scene unload would, so components see OnDisable and OnDestroy.
    for (auto* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects_) {
            if (o->GetTransform().Parent() == nullptr) DestroyNow(o.get());
        }
    }
    CollectGone();
    // A coroutine handle does not free its frame by itself, so frames that are still alive are
    // destroyed by hand before their records go.
    for (auto& rec : routines_) {
        if (!rec->dead && rec->root) rec->root.destroy();
    }
    routines_.clear();
    // Modules go after the components, whose OnDisable and OnDestroy may still use them.
    modules_.clear();
    CurrentEngine() = previous_;
}

Engine& Engine::Current() {
    assert(CurrentEngine() != nullptr && "no engine");
    return *CurrentEngine();
}

Engine* Engine::CurrentOrNull() { return CurrentEngine(); }

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

// ---------------------------------------------------------------- frame

void Engine::Tick(float frameSeconds) {
    assert(!inFrame_ && "Tick inside a frame");
    inFrame_ = true;
    float real = std::max(0.0f, frameSeconds);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    time_.deltaTime = std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& m : modules_) m->OnFrameStart();
    RunStarts();
    DeliverApplicationStates();
    RunFixedSteps();
    RunComponents(&Component::Update, Component::UPDATE_PASS);
    ResumeRoutines(false);
    RunDelayedCalls();
    RunComponents(&Component::LateUpdate, Component::LATE_UPDATE_PASS);
    for (auto& m : modules_) m->OnRender();

    ProcessDestroys();
    if (pendingSceneLoad_) {
        int index = *pendingSceneLoad_;
        pendingSceneLoad_.reset();
        ApplySceneLoad(index);
    }
    CollectGone();
    for (auto& m : modules_) m->OnFrameEnd();
    inFrame_ = false;
}

void Engine::SetApplicationFocus(bool hasFocus) {
    if (hasFocus == hasFocus_) return;
    hasFocus_ = hasFocus;
    pendingAppStates_.emplace_back(true, hasFocus);
}

void Engine::SetApplicationPaused(bool isPaused) {
    if (isPaused == isPaused_) return;
    isPaused_ = isPaused;
    pendingAppStates_.emplace_back(false, isPaused);
}

void Engine::DeliverApplicationStates() {
    if (pendingAppStates_.empty()) return;
    std::vector<std::pair<bool, bool>> states;
    states.swap(pendingAppStates_);
    for (const auto& [isFocus, value] : states) {
        // Components added by a handler hear the next change, not this one.
        for (size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i].component;
            if (c == nullptr || !c->awoken_ || !c->enabled_ || c->destroyed_ || !c->owner_->ActiveInHierarchy())
                continue;
            if (isFocus) {
                c->OnApplicationFocus(value);
            } else {
                c->OnApplicationPause(value);
            }
        }
    }
}

void Engine::RunStarts() {
    // Waiting components stay waiting until something wakes, enables or activates.
    if (!startsMayBeDue_) return;
    // Cleared before the loop, so that a component woken or enabled during a Start sets it again
    // for the next frame.
    startsMayBeDue_ = false;
    // Start may create components that must start in this frame too.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Start may add to pendingStart_, so the list is swapped out and the batch is walked on
        // its own.
        batch.swap(pendingStart_);
        bool startedAny = false;
        for (Component* c : batch) {
            if (c == nullptr || c->destroyed_ || c->started_) continue;
            if (!c->awoken_ || !c->IsActiveAndEnabled()) {
                // Components that are not awake or active go back on the list and keep their
                // chance to start later.
                pendingStart_.push_back(c);
                continue;
            }
            c->started_ = true;
            // Until now the slot skipped all passes; taking over emptyPasses_ lets the component
            // into the update passes only once its Start is due.
            components_[c->slot_].skippedPasses = c->emptyPasses_;
            passSlotsDirty_ = true;
            startedAny = true;
            c->Start();
        }
        // Only waiting components are left when a round starts nothing; without this exit the loop
        // would turn forever on them.
        if (!startedAny) break;
    }
}

void Engine::RunFixedSteps() {
    if (time_.timeScale <= 0.0f) return;
    const double step = time_.fixedDeltaTime;
    // The cap is rounded to the nearest whole number of steps and is at least 1. A maximum delta
    // of 0.1 with a step of 0.02 gives 5.5 before the cast, hence 5 steps.
    const int maxSteps = std::max(1, static_cast<int>(time_.maximumDeltaTime / time_.fixedDeltaTime + 0.5f));
    float frameDelta = time_.deltaTime;
    int steps = 0;
    while (time_.fixedTime + step <= time_.time + Time::EPSILON && steps < maxSteps) {
        time_.inFixedStep = true;
        // During a step deltaTime reads as the fixed step, so shared code sees the right value;
        // the frame's own delta is put back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        RunComponents(&Component::FixedUpdate, Component::FIXED_UPDATE_PASS);
        for (auto& m : modules_) m->OnPhysicsStep(time_.fixedDeltaTime);
        ResumeRoutines(true);
        time_.fixedTime += step;
        ++steps;
    }
    // When the cap is hit, the backlog beyond one step is dropped instead of burdening later
    // frames. At time 10 with a step of 0.02, a fixedTime of 9.5 jumps to 9.98.
    if (steps == maxSteps) time_.fixedTime = std::max(time_.fixedTime, time_.time - step);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Engine::RunComponents(void (Component::*method)(), uint8_t pass) {
    if (passSlotsDirty_) RebuildPassSlots();
    const size_t list = pass == Component::UPDATE_PASS ? 0 : pass == Component::FIXED_UPDATE_PASS ? 1 : 2;
    const std::vector<size_t>& slots = passSlots_[list];
    // Components added during the pass wait for the next frame.
    for (size_t k = 0, n = slots.size(); k < n; ++k) {
        // A callback may grow components_ and move its storage, so the slot is reached by index
        // again after the call and no reference to it is kept.
        const size_t i = slots[k];
        if ((components_[i].skippedPasses & pass) != 0) continue;
        Component* c = components_[i].component;
        if (c == nullptr || !c->enabled_ || c->destroyed_ || !c->owner_->ActiveInHierarchy()) continue;
        (c->*method)();
        // Nothing is freed inside a frame; the slot may have been cleared.
        if (components_[i].component == c && components_[i].skippedPasses != c->emptyPasses_) {
            // The empty base methods set their bit in emptyPasses_ when called, so a component
            // without an override is called once and then skipped. An override that calls the base
            // method sets the bit too and drops out of the pass.
            components_[i].skippedPasses = c->emptyPasses_;
            passSlotsDirty_ = true;
        }
    }
}

void Engine::RebuildPassSlots() {
    for (auto& list : passSlots_) list.clear();
    for (size_t i = 0; i < components_.size(); ++i) {
        const uint8_t skipped = components_[i].skippedPasses;
        if (skipped == Component::ALL_PASSES) continue;
        if ((skipped & Component::UPDATE_PASS) == 0) passSlots_[0].push_back(i);
        if ((skipped & Component::FIXED_UPDATE_PASS) == 0) passSlots_[1].push_back(i);
        if ((skipped & Component::LATE_UPDATE_PASS) == 0) passSlots_[2].push_back(i);
    }
    passSlotsDirty_ = false;
}

// ---------------------------------------------------------------- objects

Object& Engine::CreateObject(std::string name, Transform* parent) {
    // A child joins its parent's scene, so an object created under a persistent parent is
    // persistent from the start.
    Scene& scene = parent != nullptr ? parent->GetGameObject().GetScene() : *activeScene_;
    auto object = std::make_unique<Object>(*this, scene, std::move(name), nextSerial_++);
    Object& ref = *object;
    scene.objects_.push_back(std::move(object));
    if (parent != nullptr) ref.GetTransform().SetParent(parent, false);
    return ref;
}

Object& Engine::Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation, Transform* parent) {
    // The scope holds back Awake and OnEnable, so they see the finished object at its final
    // position, with the components that build added.
    ConstructionScope scope(*this);
    Object& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return root;
}

Object& Engine::Instantiate(const Template& tmpl, Transform* parent) {
    // As above, but the pose is whatever the parent and the build function give it.
    ConstructionScope scope(*this);
    Object& root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(root);
    return root;
}

// Outside a frame, destroys happen at once unless a component callback is on
// the stack (an Awake that destroys its own object); then they wait for it.
void Engine::FlushOutsideFrame() {
    if (inFrame_ || callbackDepth_ > 0) return;
    ProcessDestroys();
    CollectGone();
}

void Engine::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || object->destroying_) return;
    if (delaySeconds > 0.0f) {
        // destroying_ stays unset, so an immediate Destroy can still overtake the delayed one.
        // With a delay of 2 at time 5, the object goes in the first destroy pass at or after time
        // 7.
        delayedDestroy_.emplace_back(time_.time + delaySeconds, Ref<Object>(object));
        return;
    }
    // Set at once, so a second request for the same object is ignored.
    object->destroying_ = true;
    pendingDestroy_.emplace_back(object);
    FlushOutsideFrame();
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroyed_) return;
    pendingComponentDestroy_.emplace_back(component);
    FlushOutsideFrame();
}

void Engine::DontDestroyOnLoad(Object& object) {
    // The whole tree moves even when a child is passed, because a parent and its children must not
    // end up in different scenes.
    Object* root = &object.GetTransform().Root().GetGameObject();
    if (root->scene_ == persistentScene_.get()) return;
    Scene* from = root->scene_;
    std::vector<Object*> subtree{root};
    // The list grows while it is walked, which is why an index is used and not an iterator.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* c : subtree[i]->GetTransform().Children()) subtree.push_back(&c->GetGameObject());
    }
    // Keep creation order inside the persistent scene.
    auto& src = from->objects_;
    auto& dst = persistentScene_->objects_;
    for (auto it = src.begin(); it != src.end();) {
        if (std::find(subtree.begin(), subtree.end(), it->get()) != subtree.end()) {
            (*it)->scene_ = persistentScene_.get();
            dst.push_back(std::move(*it));
            it = src.erase(it);
        } else {
            ++it;
        }
    }
}

Object* Engine::FindWithTag(std::string_view tag) const {
    // The active scene is searched first, so its object wins over a persistent one with the same
    // tag.
    if (Object* o = activeScene_->FindWithTag(tag)) return o;
    return persistentScene_->FindWithTag(tag);
}

std::vector<Object*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    auto out = activeScene_->FindAllWithTag(tag);
    auto more = persistentScene_->FindAllWithTag(tag);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

Object* Engine::Find(std::string_view name) const {
    if (Object* o = activeScene_->Find(name)) return o;
    return persistentScene_->Find(name);
}

// Destroyed objects count until CollectGone has freed them.
size_t Engine::ObjectCount() const { return activeScene_->objects_.size() + persistentScene_->objects_.size(); }

// ---------------------------------------------------------------- component lifecycle

void Engine::RegisterComponent(Component* c) {
    // Keeps destroys requested by Awake or OnEnable waiting until the callback has returned.
    CallbackGuard guard(*this);
    c->slot_ = components_.size();
    // A new slot skips all passes until RunStarts opens it, so no update comes before Start.
    components_.push_back(ComponentSlot{c, Component::ALL_PASSES});
    pendingStart_.push_back(c);
    startsMayBeDue_ = true;
    if (constructionDepth_ > 0) {
        pendingWake_.push_back(c);
    } else if (c->owner_->ActiveInHierarchy()) {
        Wake(c);
    }
}

void Engine::Wake(Component* c) {
    if (c->destroyed_) return;
    startsMayBeDue_ = true;
    if (!c->awoken_) {
        // Set before the call, so that Awake does not run again if it causes another wake.
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have disabled or destroyed the component or deactivated its object, so the state
    // is checked afresh.
    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && c->owner_->ActiveInHierarchy()) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

void Engine::EndConstruction() {
    // Only the end of the outermost scope wakes anything, so a template instantiated while a scene
    // is being built waits for the entire scene.
    if (--constructionDepth_ > 0) return;
    CallbackGuard guard(*this);
    while (!pendingWake_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingWake_);
        for (Component* c : batch) {
            // Components on inactive objects drop off the list here; OnObjectActivated wakes them
            // when the time comes.
            if (!c->destroyed_ && c->owner_->ActiveInHierarchy()) Wake(c);
        }
    }
}

void Engine::OnObjectActivated(Object& object) {
    startsMayBeDue_ = true;
    if (constructionDepth_ > 0) return;  // woken when the scope ends
    CallbackGuard guard(*this);
    // Awake may add components to this object and move the vector's storage, so the loop goes by
    // index and reads the size each time.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // An earlier callback may have deactivated the object again, in which case the rest are
        // not woken.
        if (object.activeInHierarchy_) Wake(c);
    }
}

void Engine::OnObjectDeactivated(Object& object) {
    CallbackGuard guard(*this);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        CallDisable(c);
        // Routines do not survive their object's deactivation.
        StopRoutinesOf(c);
    }
}

void Engine::CallDisable(Component* c) {
    // OnDisable runs only as the counterpart of an earlier OnEnable. The flag is cleared first, so
    // a nested call does not repeat it.
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    CallbackGuard guard(*this);
    if (owner->destroyed_ || !owner->owner_->ActiveInHierarchy()) {
        Log::Warning("routine not started: object '" + owner->owner_->Name() + "' is inactive");
        return {};
    }
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId_++;
    rec->owner = owner;
    rec->engine = this;
    rec->root = routine.Release();
    rec->root.promise().record = rec.get();
    rec->current = rec->root;
    // The record lives on the heap, so this reference survives when the routine starts others and
    // routines_ grows.
    RoutineRecord& ref = *rec;
    routines_.push_back(std::move(rec));
    ResumeRecord(ref);
    // The routine may already have finished during its first run; FindRecord then returns null for
    // this id.
    return RoutineHandle{ref.id};
}

void Engine::ResumeRecord(RoutineRecord& rec) {
    rec.running = true;
    rec.wait.Clear();
    rec.current.resume();
    rec.running = false;
    const bool threw = static_cast<bool>(rec.root.promise().error);
    if (!threw) {
        if (rec.finished || rec.stopped || rec.root.done()) KillRecord(rec);
        return;
    }
    std::exception_ptr error = rec.root.promise().error;
    KillRecord(rec);
    // A routine that throws is a programming error: let it fail loudly.
    std::rethrow_exception(error);
}

void Engine::KillRecord(RoutineRecord& rec) {
    if (rec.dead) return;
    if (rec.running) {
        // A coroutine frame must not be destroyed while it is executing, as when a routine stops
        // itself, so ResumeRecord finishes the job after the resume returns.
        rec.stopped = true;  // destroyed once it suspends
        return;
    }
    rec.dead = true;
    rec.root.destroy();
    rec.root = {};
}

RoutineRecord* Engine::FindRecord(uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& r : routines_) {
        if (r->id == id) return r->dead ? nullptr : r.get();
    }
    return nullptr;
}

void Engine::StopRoutine(uint64_t id) {
    if (RoutineRecord* rec = FindRecord(id)) KillRecord(*rec);
}

void Engine::StopRoutinesOf(Component* owner) {
    for (auto& r : routines_) {
        if (r->owner == owner && !r->dead) KillRecord(*r);
    }
}

void Engine::ResumeRoutines(bool fixedStep) {
    const double time = time_.time;
    const double real = time_.unscaledTime;
    const int64_t frame = time_.frameCount;
    // Routines started during this pass have already run up to their first wait, so the count is
    // fixed beforehand and they are left for a later pass.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineRecord& rec = *routines_[i];
        if (rec.dead || rec.stopped || rec.running) continue;
        const WaitState& w = rec.wait;
        bool ready = false;
        if (fixedStep) {
            // No frame check applies here, so a routine that waits for fixed steps can resume
            // several times in one frame.
            ready = w.kind == WaitState::Kind::FIXED_STEP;
        } else if (w.frame < frame) {
            // Waits stamped with the current frame are passed over, even if their time is already
            // up. An UNTIL wait without a predicate counts as met.
            switch (w.kind) {
                case WaitState::Kind::NEXT_FRAME: ready = true; break;
                case WaitState::Kind::GAME_SECONDS: ready = time + Time::EPSILON >= w.until; break;
                case WaitState::Kind::REAL_SECONDS: ready = real + Time::EPSILON >= w.until; break;
                case WaitState::Kind::UNTIL: ready = !w.predicate || w.predicate(); break;
                default: break;
            }
        }
        if (ready) ResumeRecord(rec);
    }
}

size_t Engine::LiveRoutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->dead && !r->stopped; }));
}

// ---------------------------------------------------------------- delayed calls

void Engine::EnsureDelayedRegistered(Component* c) {
    if (c->inDelayedRegistry_) return;
    // The flag keeps a component to one entry; with two, its due calls would be gathered twice.
    c->inDelayedRegistry_ = true;
    delayedRegistry_.emplace_back(c);
}

void Engine::RunDelayedCalls() {
    struct Due {
        double due;
        uint64_t seq;
        Ref<Component> owner;
    };
    // Due calls are gathered before any of them runs, because a call may add or cancel others and
    // change the lists being walked.
    std::vector<Due> due;
    const double now = time_.time + Time::EPSILON;
    for (const auto& ref : delayedRegistry_) {
        Component* c = ref.Get();
        if (c == nullptr || c->destroyed_) continue;
        for (const auto& d : c->delayedCalls_) {
            if (d.due <= now) due.push_back(Due{d.due, d.seq, ref});
        }
    }
    // Calls run by due time across all components, and equal times fall back to the order of
    // scheduling.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (const Due& d : due) {
        Component* c = d.owner.Get();
        if (c == nullptr || c->destroyed_) continue;
        auto& calls = c->delayedCalls_;
        auto it = std::find_if(calls.begin(), calls.end(), [&](const Component::DelayedCall& x) { return x.seq == d.seq; });
        if (it == calls.end()) continue;  // cancelled by an earlier call
        // The function is copied because its entry may be erased just below or by the call itself.
        std::function<void()> fn = it->fn;
        if (it->rate > 0.0f) {
            // Counting from the old due time keeps the rhythm: a call due at 1.0 with a rate of
            // 0.5 that runs at 1.02 is next due at 1.5, not 1.52.
            it->due += it->rate;
            it->seq = nextSeq_++;  // a repeat fires at most once per frame
        } else {
            calls.erase(it);
        }
        if (fn) fn();
    }
    std::erase_if(delayedRegistry_, [](const Ref<Component>& r) {
        Component* c = r.Get();
        if (c == nullptr) return true;
        if (c->delayedCalls_.empty()) {
            c->inDelayedRegistry_ = false;
            return true;
        }
        return false;
    });
}

// ---------------------------------------------------------------- destroys and scene loads

void Engine::ProcessDestroys() {
    for (auto& [due, ref] : delayedDestroy_) {
        Object* o = ref.Get();
        if (o != nullptr && !o->destroying_ && due <= time_.time + Time::EPSILON) {
            o->destroying_ = true;
            pendingDestroy_.emplace_back(o);
            // An empty reference marks the entry for removal after the loop.
            ref.Reset();
        }
    }
    std::erase_if(delayedDestroy_, [](const auto& p) { return !p.second; });
    // OnDestroy may destroy more.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<Ref<Component>> comps;
        // The queues are swapped out because OnDestroy may add to them; the outer loop then picks
        // up the additions.
        comps.swap(pendingComponentDestroy_);
        for (auto& r : comps) {
            if (Component* c = r.Get()) DestroyComponentNow(c);
        }
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& r : batch) {
            if (Object* o = r.Get()) DestroyNow(o);
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    CallDisable(c);
    // Set before OnDestroy, so that a Destroy call from inside the callback is ignored.
    c->destroyed_ = true;
    c->OnDestroy();
    StopRoutinesOf(c);
    c->delayedCalls_.clear();
    assert(components_[c->slot_].component == c);
    // The slot is emptied and not erased, because erasing would shift the slot_ index of the
    // components behind it.
    components_[c->slot_].component = nullptr;
    std::erase(pendingStart_, c);
    std::erase(pendingWake_, c);
    auto& list = c->owner_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void Engine::DestroyNow(Object* object) {
    // Parents before children, as they were created.
    std::vector<Object*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->destroying_ = true;
        for (Transform* c : subtree[i]->GetTransform().Children()) subtree.push_back(&c->GetGameObject());
    }
    // OnDisable runs through the entire subtree before the first OnDestroy, so no component is
    // destroyed while another in the subtree is still enabled.
    for (Object* o : subtree) {
        for (auto& c : o->components_) CallDisable(c.get());
    }
    for (Object* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    // Done after the callbacks, so that routines and delayed calls they started are ended as well.
    for (Object* o : subtree) {
        for (auto& c : o->components_) {
            StopRoutinesOf(c.get());
            c->delayedCalls_.clear();
        }
    }
    for (Object* o : subtree) o->gone_ = true;
    anyGone_ = true;
}

void Engine::CollectGone() {
    if (!anyGone_) return;
    anyGone_ = false;
    // This must come before the objects are freed, since the test reads destroyed_ from components
    // they own.
    std::erase_if(components_,
                  [](const ComponentSlot& s) { return s.component == nullptr || s.component->destroyed_; });
    // Compaction has moved the slots, so the stored indexes are renewed and the pass lists, which
    // hold old indexes, are marked for rebuilding.
    for (size_t i = 0; i < components_.size(); ++i) components_[i].component->slot_ = i;
    passSlotsDirty_ = true;
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingWake_, [](Component* c) { return c->destroyed_; });
    for (auto* scene : {activeScene_.get(), persistentScene_.get()}) {
        auto& objects = scene->objects_;
        std::vector<std::unique_ptr<Object>> gone;
        for (auto& o : objects) {
            if (o->gone_) gone.push_back(std::move(o));
        }
        std::erase_if(objects, [](const auto& o) { return o == nullptr; });
        // Children first, so no transform outlives the pointers it holds.
        for (auto it = gone.rbegin(); it != gone.rend(); ++it) it->reset();
    }
    // Dead records are freed only here and not when they are killed, so loops over routines_ keep
    // their indexes and references.
    std::erase_if(routines_, [](const auto& r) { return r->dead; });
}

void Engine::RegisterScene(int index, std::string name, std::function<void(Scene&)> build) {
    // Registering an index again replaces its earlier name and builder.
    sceneBuilders_[index] = {std::move(name), std::move(build)};
}

Engine::CallbackGuard::~CallbackGuard() {
    if (--engine_.callbackDepth_ == 0) engine_.FlushOutsideFrame();
}

void Engine::LoadScene(int index) {
    if (!HasScene(index)) {
        Log::Error("LoadScene: no scene registered at index " + std::to_string(index));
        return;
    }
    if (inFrame_) {
        // Only one request is kept, so the last LoadScene of a frame wins.
        pendingSceneLoad_ = index;
    } else {
        CallbackGuard guard(*this);
        ApplySceneLoad(index);
    }
}

void Engine::ApplySceneLoad(int index) {
    // Only the active scene is torn down; objects in the persistent scene stay.
    for (Object* root : activeScene_->RootObjects()) DestroyNow(root);
    ProcessDestroys();
    CollectGone();
    const auto& [name, build] = sceneBuilders_.at(index);
    // The new scene becomes active before build runs, so that objects created without a parent
    // land in it.
    activeScene_ = std::make_unique<Scene>(*this, index, name);
    time_.sceneLoadTime = time_.time;
    {
        ConstructionScope scope(*this);
        if (build) build(*activeScene_);
    }
    // These callbacks come after Awake and OnEnable of the new scene's active components, but
    // before their Start, which waits for the next Tick.
    for (auto& cb : sceneLoaded) cb(*activeScene_);
}

}  // namespace engine
