#pragma once
// The inside of PhysicsWorld: Bullet, the registered colliders and bodies, the
// static grid, kinematic sweeps and the contact bookkeeping. Split over
// WorldImpl.cpp (registration, sync), WorldStep.cpp (the step and events) and
// WorldQueries.cpp (queries).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Entries.h"
#include "engine/physics/detail/StaticGrid.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

class WorldImpl;

// Bullet asks this before pairing two objects in the broadphase.
struct PairFilter : public btOverlapFilterCallback {
    const WorldImpl* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet recomputes the box of every object on every step. Objects that are not
// rigid bodies (static colliders, colliders on kinematic bodies) only move when
// the sync moves them, and it refreshes their boxes then, so the box their
// broadphase proxy holds is the one Bullet would compute again: it is handed
// back unchanged (or the broadphase's lists are touched just as that would touch
// them), which leaves the broadphase in exactly the same state.
class StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

struct BulletParts {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    StepWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
};

// Colliders ordered by (object serial, collider id): the order of event dispatch.
struct PairKey {
    uint64_t serial0 = 0;
    uint64_t id0 = 0;
    uint64_t serial1 = 0;
    uint64_t id1 = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct Contact {
    ColliderEntry* a = nullptr;  // the first of the key
    ColliderEntry* b = nullptr;
    bool trigger = false;
    bool viaSweep = false;  // found by a kinematic sweep; kept while the two stay close
    float depth = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // towards a
};

struct SweepHit {
    ColliderEntry* mover = nullptr;
    ColliderEntry* other = nullptr;
    float fraction = 1.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from other towards mover
};

class WorldImpl {
public:
    WorldImpl(PhysicsWorld& owner, Engine& engine);
    ~WorldImpl();
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderChanged(Collider& c);
    void ForgetCollider(const Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void BodyChanged(Rigidbody& rb);

    void Step(float dt);
    void SyncIfNeeded();
    void FullSync();

    void SetIgnored(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;

    // Directions are unit vectors; maxDistance > 0 and may be infinite.
    bool Raycast(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers, RaycastHit* hit);
    void RaycastAll(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                    std::vector<RaycastHit>& out);
    bool SphereCast(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                    RaycastHit* hit);
    void SphereCastAll(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                       std::vector<RaycastHit>& out);
    void OverlapSphere(const Vec3& c, float radius, uint32_t mask, bool triggers, bool firstOnly,
                       std::vector<Collider*>& out);

    bool PairWanted(const btCollisionObject* a, const btCollisionObject* b) const;
    // False between a body's arrival or departure and the next sync.
    bool AttachmentsCurrent() const { return !attachDirty_; }

    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }

private:
    struct PendingEvent {
        bool enter = false;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
        Vec3 relativeVelocity{0.0f};  // b's minus a's
    };
    struct QueryHit {
        ColliderEntry* entry = nullptr;
        float t = 0.0f;
        Vec3 point{0.0f};
        Vec3 normal{0.0f};
    };

    // WorldImpl.cpp: registration and sync
    void AdoptExisting();
    BodyEntry* FindBodyFor(const Collider& c) const;
    void Attach(ColliderEntry& e, BodyEntry* body);
    void RebuildCollider(ColliderEntry& e);
    void RebuildBody(BodyEntry& b);
    void RemoveObject(ColliderEntry& e);
    void RemoveRigid(BodyEntry& b);
    void UpdatePose(ColliderEntry& e);
    void UpdateAttachedPoses(BodyEntry& b);
    void MarkStructure() { structureDirty_ = true; }
    void CheckLayerMatrix();
    uint64_t PokeStamp();
    void EnsureGrid();
    ColliderEntry* Resolve(const btCollisionObject* o, int childIndex) const;
    bool PairInteresting(const ColliderEntry& a, const ColliderEntry& b) const;
    bool Ignored(const ColliderEntry& a, const ColliderEntry& b) const;
    bool BelongsTo(const btCollisionObject* o, const BodyEntry* b) const;
    static uint64_t HandleKey(const Collider& c);
    static btTransform BodyPose(const BodyEntry& b);

    // WorldStep.cpp: the step, sweeps, contacts and dispatch
    void MoveKinematic(BodyEntry& b, float dt);
    void SweepMove(BodyEntry& b, const Vec3& delta, bool slide);
    void Sweep(ColliderEntry& e, const Vec3& delta, std::vector<SweepHit>& out);
    void PrepareDynamic(BodyEntry& b, float dt);
    void WriteBack(BodyEntry& b);
    void CollectContacts(std::vector<PendingEvent>& events);
    float ShapeDistance(const ColliderEntry& a, const ColliderEntry& b) const;
    Vec3 VelocityOf(const ColliderEntry& e) const;
    void Dispatch(const std::vector<PendingEvent>& events);
    void ErasePairsOf(const ColliderEntry* e);
    void ErasePair(const ColliderEntry* a, const ColliderEntry* b);

    // WorldQueries.cpp
    float ClipToWorld(const Vec3& o, const Vec3& d, float maxDistance, float inflate) const;
    bool Accept(const ColliderEntry& e, uint32_t mask, bool triggers) const;
    bool BulletRay(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers, bool all,
                   std::vector<QueryHit>& out) const;
    void MovingRay(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers, bool all,
                   std::vector<QueryHit>& out) const;
    void SphereSweep(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                     std::vector<QueryHit>& out);
    void OverlapEntries(const Vec3& c, float radius, uint32_t mask, bool triggers, bool firstOnly,
                        std::vector<ColliderEntry*>& out);
    void FillHit(const QueryHit& q, RaycastHit& hit) const;

    PhysicsWorld& owner_;
    Engine& engine_;
    std::unique_ptr<BulletParts> bt_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // by id
    std::vector<std::unique_ptr<BodyEntry>> bodies_;         // by id
    std::vector<ColliderEntry*> moving_;                     // colliders with a body
    uint32_t movingLayers_ = 0;
    uint64_t nextId_ = 1;
    bool adopted_ = false;
    bool attachDirty_ = true;
    bool structureDirty_ = true;
    bool staticsDirty_ = true;
    std::array<uint32_t, Layers::COUNT> matrix_{};
    StaticGrid grid_;

    // Any transform change anywhere takes a new stamp from one counter, so an
    // unchanged counter tells a query that nothing moved since the last sync
    // without visiting every collider.
    uint64_t lastPoke_ = 0;

    std::set<std::pair<uint64_t, uint64_t>> ignored_;
    std::map<PairKey, Contact> pairs_;
    std::vector<SweepHit> sweepContacts_;
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> crossed_;
    std::vector<QueryHit> queryHits_;
    std::vector<ColliderEntry*> queryEntries_;
    // Shapes a compound may still point at until its body is rebuilt in the same sync.
    std::vector<std::unique_ptr<btConvexShape>> retiredShapes_;
};

}  // namespace engine::detail
