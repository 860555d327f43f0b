#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// A kinematic sweep stops this far (along the hit normal) before what it hit.
constexpr float SKIN = 0.002f;
// Motion that enters a surface at a shallower angle than this (cosine) slides on unblocked.
constexpr float BLOCK_COS = 0.01f;
// Contact distances: a new solver contact needs a gap this small, a known one
// lasts while Bullet keeps a point within the larger one.
constexpr float CONTACT_ENTER = 0.005f;
// The wider limit stops flicker: at a gap of 0.01 a known contact lasts, but a new one doesn't
// begin.
constexpr float CONTACT_STAY = 0.02f;
constexpr float TRIGGER_STAY = 0.005f;
// A kinematic body stays in touch with what its sweep hit while this close.
constexpr float KINEMATIC_STAY = 0.01f;
// Bullet takes a mass of zero to mean a static body, so PrepareDynamic never passes on less than
// this.
constexpr float MIN_MASS = 1e-4f;

// Both argument orders give the same key: the lower (serial, id) comes first. With serials 7 and 3
// the key starts with 3 and swapped is true, which tells the caller to flip a normal meant for a.
PairKey KeyOf(const ColliderEntry* a, const ColliderEntry* b, bool& swapped) {
    swapped = std::tie(b->serial, b->id) < std::tie(a->serial, a->id);
    if (swapped) std::swap(a, b);
    return PairKey{a->serial, a->id, b->serial, b->id};
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    float len2 = glm::dot(v, v);
    if (maxLength >= 0.0f && len2 > maxLength * maxLength) return v * (maxLength / std::sqrt(len2));
    return v;
}

// A lone child within 1e-5 of the body's origin supplies the inertia of its own shape; otherwise
// the compound does, which Bullet estimates from its bounding box. A body without children falls
// back on the placeholder.
btVector3 InertiaOf(const BodyEntry& b, float mass) {
    btVector3 inertia(0, 0, 0);
    if (b.children.size() == 1 && b.children[0]->local.getOrigin().length2() < 1e-10f) {
        b.children[0]->shape->calculateLocalInertia(mass, inertia);
    } else if (b.compound != nullptr && !b.children.empty()) {
        b.compound->calculateLocalInertia(mass, inertia);
    } else if (b.placeholder != nullptr) {
        b.placeholder->calculateLocalInertia(mass, inertia);
    }
    return inertia;
}

void ApplyConstraints(btRigidBody& r, uint32_t c) {
    auto keep = [c](uint32_t flag) { return (c & flag) != 0 ? 0.0f : 1.0f; };
    r.setLinearFactor(btVector3(keep(RigidbodyConstraints::FREEZE_POSITION_X),
                                keep(RigidbodyConstraints::FREEZE_POSITION_Y),
                                keep(RigidbodyConstraints::FREEZE_POSITION_Z)));
    r.setAngularFactor(btVector3(keep(RigidbodyConstraints::FREEZE_ROTATION_X),
                                 keep(RigidbodyConstraints::FREEZE_ROTATION_Y),
                                 keep(RigidbodyConstraints::FREEZE_ROTATION_Z)));
}

// Components may add or destroy components while being told: walk a snapshot.
template <class Fn>
void DeliverTo(Object* first, Object* second, Fn&& fn) {
    for (Object* obj : {first, second}) {
        if (obj == nullptr) continue;
        std::vector<Ref<Component>> targets;
        for (Component* c : obj->GetComponents<Component>()) targets.emplace_back(c);
        for (auto& r : targets) {
            if (Component* c = r.Get()) fn(*c);
        }
    }
}

// What btDbvtBroadphase::setAabb does when handed the box a proxy of its moving
// set already holds, without the rest of the call: the box stays inside its tree
// node, so the tree and the pairs stay as they are, and the proxy only goes to the
// head of the current stage's list (which decides when it would move to the still
// set). False, with nothing done, where setAabb would do more.
bool KeepInStage(btDbvtBroadphase& broadphase, btDbvtProxy& proxy) {
    if (proxy.stage == btDbvtBroadphase::STAGECOUNT) return false;
    const btDbvtVolume box = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    if (!Intersect(proxy.leaf->volume, box) || !proxy.leaf->volume.Contain(box)) return false;
    ++broadphase.m_updates_call;
    btDbvtProxy*& from = broadphase.m_stageRoots[proxy.stage];
    if (proxy.links[0] != nullptr) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        from = proxy.links[1];
    }
    if (proxy.links[1] != nullptr) proxy.links[1]->links[0] = proxy.links[0];
    btDbvtProxy*& to = broadphase.m_stageRoots[broadphase.m_stageCurrent];
    proxy.links[0] = nullptr;
    proxy.links[1] = to;
    if (to != nullptr) to->links[0] = &proxy;
    to = &proxy;
    proxy.stage = broadphase.m_stageCurrent;
    return true;
}

}  // namespace

void StepWorld::updateAabbs() {
    auto* dbvt = dynamic_cast<btDbvtBroadphase*>(m_broadphasePairCache);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (proxy != nullptr && o->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT) {
            if (dbvt != nullptr && KeepInStage(*dbvt, *static_cast<btDbvtProxy*>(proxy))) continue;
            const btVector3 lo = proxy->m_aabbMin;
            const btVector3 hi = proxy->m_aabbMax;
            m_broadphasePairCache->setAabb(proxy, lo, hi, m_dispatcher1);
        } else {
            updateSingleAabb(o);
        }
    }
}

void WorldImpl::Step(float dt) {
    if (!(dt > 0.0f)) return;
    // A dynamic body told where to be simply goes there.
    for (auto& up : bodies_) {
        Rigidbody& rb = *up->body;
        if (rb.IsKinematic() || !rb.HasPendingMove()) continue;
        Transform& t = rb.GetTransform();
        if (rb.movePosition_) t.SetPosition(*rb.movePosition_);
        if (rb.moveRotation_) t.SetRotation(*rb.moveRotation_);
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
    }
    FullSync();
    sweepContacts_.clear();
    crossed_.clear();
    std::vector<BodyEntry*> movers;
    for (auto& up : bodies_) {
        if (up->dynamic) continue;
        // A kinematic body without a move this step must not report the velocity of an earlier one
        // in its contacts.
        up->stepVelocity = Vec3(0.0f);
        if (up->body->HasPendingMove()) movers.push_back(up.get());
    }
    // A later mover meets the earlier ones at their new places, so the order affects the result;
    // sorting makes it independent of the order in bodies_.
    std::sort(movers.begin(), movers.end(),
              [](const BodyEntry* a, const BodyEntry* b) { return std::tie(a->serial, a->id) < std::tie(b->serial, b->id); });
    for (BodyEntry* b : movers) MoveKinematic(*b, dt);
    for (auto& up : bodies_) {
        if (up->dynamic && up->rigid != nullptr) PrepareDynamic(*up, dt);
    }
    // One step of exactly dt: no sub-stepping, no interpolation.
    bt_->world.stepSimulation(dt, 0, dt);
    for (auto& up : bodies_) {
        if (up->dynamic && up->rigid != nullptr) WriteBack(*up);
    }
    std::vector<PendingEvent> events;
    CollectContacts(events);
    // Both lists hold raw entry pointers, which a callback in Dispatch could leave dangling.
    sweepContacts_.clear();
    crossed_.clear();
    Dispatch(events);
}

// ---------------------------------------------------------------- kinematic bodies

void WorldImpl::MoveKinematic(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.body;
    Transform& t = rb.GetTransform();
    Vec3 start = t.Position();
    std::optional<Vec3> target = rb.movePosition_;
    std::optional<Quat> rotation = rb.moveRotation_;
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    // Turning is not swept: a character must always be able to face a wall.
    if (rotation) {
        t.SetRotation(*rotation);
        // The sweep below starts from the colliders' worldXf, so these must show the new rotation
        // first.
        UpdateAttachedPoses(b);
    }
    if (!target) return;
    // Contacts report the velocity asked for, not what was left of it at a wall.
    b.stepVelocity = (*target - start) / dt;
    SweepMove(b, *target - start, true);
}

// Moves the body until the first blocking hit, notes what it touched and which triggers it passed,
// and then slides along the surface once. The slide calls this method with slide off, so a second
// wall ends the motion.
void WorldImpl::SweepMove(BodyEntry& b, const Vec3& delta, bool slide) {
    Transform& t = b.body->GetTransform();
    float len = glm::length(delta);
    if (len < 1e-7f) {
        if (len > 0.0f) {
            t.SetPosition(t.Position() + delta);
            UpdateAttachedPoses(b);
        }
        return;
    }
    // Sweep a skin further than asked, so that a target just short of a wall
    // still finds it and keeps the gap.
    const Vec3 dir = delta / len;
    const float reach = len + SKIN;
    std::vector<SweepHit> hits;
    for (ColliderEntry* e : b.colliders) {
        if (e->object != nullptr && !e->rebuild) Sweep(*e, dir * reach, hits);
    }
    std::sort(hits.begin(), hits.end(), [](const SweepHit& x, const SweepHit& y) {
        return std::tie(x.fraction, x.other->id, x.mover->id) < std::tie(y.fraction, y.other->id, y.mover->id);
    });
    auto blocks = [&](const SweepHit& h) {
        // Normals face the mover, so motion into a surface gives a negative product. Motion along
        // it or away from it isn't blocked, which lets a body leave a wall it touches.
        return h.mover->Solid() && h.other->Solid() && glm::dot(h.normal, dir) < -BLOCK_COS;
    };
    const SweepHit* block = nullptr;
    for (const SweepHit& h : hits) {
        if (blocks(h)) {
            block = &h;
            break;
        }
    }
    // Distances along the motion: where the first blocking hit is, and how far to go.
    float hitDistance = block != nullptr ? block->fraction * reach : len;
    float travel = len;
    if (block != nullptr) {
        // Back off so that the gap along the normal is SKIN, never behind the start.
        float cosine = -glm::dot(block->normal, dir);
        // At a slant the gap has to be longer along the path: head-on the body backs off 0.002, at
        // a cosine of 0.5 it is 0.004. With len 1 and a head-on hit at fraction 0.5, hitDistance
        // is 0.501 and travel 0.499.
        float back = SKIN / std::max(cosine, BLOCK_COS);
        travel = std::clamp(hitDistance - back, 0.0f, len);
    }
    float moveFraction = travel / len;
    for (const SweepHit& h : hits) {
        bool crossing = h.mover->trigger || h.other->trigger;
        // Triggers behind the blocking hit, or within the extra skin past the target, weren't
        // reached.
        if (crossing && h.fraction * reach <= std::min(hitDistance, len)) crossed_.emplace_back(h.mover, h.other);
    }
    if (block != nullptr) {
        // Everything hit at the stopping point is touched (a corner touches two walls).
        for (const SweepHit& h : hits) {
            if (blocks(h) && h.fraction * reach <= hitDistance + SKIN) sweepContacts_.push_back(h);
        }
    }
    t.SetPosition(t.Position() + delta * moveFraction);
    UpdateAttachedPoses(b);
    if (block != nullptr && slide) {
        Vec3 rest = delta * (1.0f - moveFraction);
        Vec3 n = block->normal;
        float into = glm::dot(rest, n);
        // Drops the part that points into the wall: (0.6, -0.8, 0) on a floor with normal (0, 1,
        // 0) becomes (0.6, 0, 0).
        if (into < 0.0f) rest -= n * into;
        if (glm::length(rest) > 1e-6f) SweepMove(b, rest, false);
    }
}

// Moves one collider's shape along delta without turning it and appends the accepted hits,
// unsorted. It starts at worldXf, so the attached poses must be current.
void WorldImpl::Sweep(ColliderEntry& e, const Vec3& delta, std::vector<SweepHit>& out) {
    struct Callback : public btCollisionWorld::ConvexResultCallback {
        const WorldImpl* world = nullptr;
        ColliderEntry* mover = nullptr;
        std::vector<SweepHit>* out = nullptr;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // A coarse filter per object: one object may hold several colliders with layers of
            // their own, so addSingleResult checks again for the exact collider.
            if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o == mover->object.get()) return false;
            return mover->body == nullptr || !world->BelongsTo(o, mover->body);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* other = world->Resolve(r.m_hitCollisionObject, child);
            if (other == nullptr || other == mover || (mover->body != nullptr && other->body == mover->body)) {
                // Returning the unchanged fraction keeps an ignored hit from shortening the sweep.
                return m_closestHitFraction;
            }
            if (!world->engine_.GetLayers().Collides(mover->layer, other->layer) || world->Ignored(*mover, *other)) {
                return m_closestHitFraction;
            }
            btVector3 n = r.m_hitNormalLocal;
            if (n.length2() > 0) n.normalize();
            out->push_back(SweepHit{mover, other, r.m_hitFraction, ToVec(r.m_hitPointLocal), ToVec(n)});
            // Keep the fraction at 1: every object along the way is wanted.
            return m_closestHitFraction;
        }
    };
    Callback cb;
    cb.world = this;
    cb.mover = &e;
    cb.out = &out;
    cb.m_collisionFilterGroup = static_cast<int>(1u << e.layer);
    cb.m_collisionFilterMask = static_cast<int>(engine_.GetLayers().CollisionMask(e.layer));
    btTransform from = e.worldXf;
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(delta));
    bt_->world.convexSweepTest(e.shape.get(), from, to, cb, 0.0f);
}

// ---------------------------------------------------------------- dynamic bodies

void WorldImpl::PrepareDynamic(BodyEntry& b, float dt) {
    Rigidbody& rb = *b.body;
    btRigidBody& r = *b.rigid;
    float mass = std::max(rb.mass, MIN_MASS);
    // Compares and stores the requested mass, not the raised one. A mass of 0 would otherwise
    // differ from the stored 1e-4 at each step and rebuild the inertia every time.
    if (rb.mass != b.builtMass) {
        r.setMassProps(mass, InertiaOf(b, mass));
        r.updateInertiaTensor();
        b.builtMass = rb.mass;
    }
    // Must come before the factors are read below, so that a newly frozen axis loses its velocity
    // in this very step.
    if (rb.constraints != b.builtConstraints) {
        ApplyConstraints(r, rb.constraints);
        b.builtConstraints = rb.constraints;
    }
    Vec3 linearFactor = ToVec(r.getLinearFactor());
    Vec3 angularFactor = ToVec(r.getAngularFactor());
    // Drag acts before the forces of the step, as a linear damping.
    Vec3 v = rb.velocity / (1.0f + std::max(0.0f, rb.drag) * dt) * linearFactor;
    // Dividing rather than subtracting keeps strong drag from reversing the motion: with drag 5
    // and dt 0.02, a speed of 11 becomes 11 / 1.1 = 10.
    Vec3 w = rb.angularVelocity / (1.0f + std::max(0.0f, rb.angularDrag) * dt) * angularFactor;
    w = ClampLength(w, rb.maxAngularVelocity);
    r.setLinearVelocity(ToBt(v));
    r.setAngularVelocity(ToBt(w));
    Vec3 force = rb.constantForce + rb.pendingForce_;
    if (rb.useGravity) force += owner_.gravity * mass;
    r.clearForces();
    r.applyCentralForce(ToBt(force));
    r.applyTorque(ToBt(rb.constantTorque + rb.pendingTorque_));
    // Comes after setAngularVelocity, which would overwrite its effect. It can push the spin past
    // maxAngularVelocity; WriteBack applies the cap again.
    if (rb.pendingAngularImpulse_ != Vec3(0.0f)) r.applyTorqueImpulse(ToBt(rb.pendingAngularImpulse_));
    rb.pendingForce_ = Vec3(0.0f);
    rb.pendingTorque_ = Vec3(0.0f);
    rb.pendingAngularImpulse_ = Vec3(0.0f);
    // The velocity before forces and solver, so contacts report the speed of approach and not what
    // remains after the impact.
    b.stepVelocity = v;
}

void WorldImpl::WriteBack(BodyEntry& b) {
    Rigidbody& rb = *b.body;
    const btTransform& xf = b.rigid->getWorldTransform();
    Transform& t = rb.GetTransform();
    t.SetPositionAndRotation(ToVec(xf.getOrigin()), glm::normalize(ToQuat(xf.getRotation())));
    // Read after the write above, so it marks the simulated pose as known; an earlier reading
    // would make this write look like a change from outside.
    b.stamp = t.ChangeStamp();
    rb.velocity = ToVec(b.rigid->getLinearVelocity());
    rb.angularVelocity = ClampLength(ToVec(b.rigid->getAngularVelocity()), rb.maxAngularVelocity);
    UpdateAttachedPoses(b);
}

// ---------------------------------------------------------------- contacts

float WorldImpl::ShapeDistance(const ColliderEntry& a, const ColliderEntry& b) const {
    // Gives the gap between two convex shapes, or a negative depth when they overlap. Without a
    // result the large value counts as far apart. Both shapes must exist, which CollectContacts
    // checks before calling.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(a.shape.get(), b.shape.get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.worldXf;
    input.m_transformB = b.worldXf;
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    return result.m_hasResult ? result.m_distance : BT_LARGE_FLOAT;
}

Vec3 WorldImpl::VelocityOf(const ColliderEntry& e) const { return e.body != nullptr ? e.body->stepVelocity : Vec3(0.0f); }

void WorldImpl::CollectContacts(std::vector<PendingEvent>& events) {
    std::map<PairKey, Contact> current;
    // Merges repeated reports of a pair into one contact and keeps the point with the least
    // distance, the deepest. The normal is stored pointing towards c.a, whichever way round the
    // pair came in.
    auto note = [&](ColliderEntry* x, ColliderEntry* y, bool trigger, bool viaSweep, float depth, const Vec3& point,
                    const Vec3& normalTowardsX) {
        bool swapped = false;
        PairKey key = KeyOf(x, y, swapped);
        auto [it, inserted] = current.try_emplace(key);
        Contact& c = it->second;
        if (inserted) {
            c.a = swapped ? y : x;
            c.b = swapped ? x : y;
            c.trigger = trigger;
            c.depth = BT_LARGE_FLOAT;
        }
        c.viaSweep = c.viaSweep || viaSweep;
        if (depth < c.depth) {
            c.depth = depth;
            c.point = point;
            c.normal = swapped ? -normalTowardsX : normalTowardsX;
        }
    };

    btCollisionDispatcher& dispatcher = bt_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderEntry* x = Resolve(o0, pt.m_index0);
            ColliderEntry* y = Resolve(o1, pt.m_index1);
            if (x == nullptr || y == nullptr || x == y || !PairInteresting(*x, *y)) continue;
            bool trigger = x->trigger || y->trigger;
            bool swapped = false;
            bool known = pairs_.count(KeyOf(x, y, swapped)) != 0;
            float limit = trigger ? (known ? TRIGGER_STAY : 0.0f) : (known ? CONTACT_STAY : CONTACT_ENTER);
            float dist = pt.getDistance();
            if (dist > limit) continue;
            Vec3 point = (ToVec(pt.getPositionWorldOnA()) + ToVec(pt.getPositionWorldOnB())) * 0.5f;
            // Bullet's normal lies on body 1 and points towards body 0.
            note(x, y, trigger, false, dist, point, ToVec(pt.m_normalWorldOnB));
        }
    }
    // Depth 0 lets a penetrating solver point win over the sweep, while the sweep wins over one
    // with a gap.
    for (const SweepHit& h : sweepContacts_) note(h.mover, h.other, false, true, 0.0f, h.point, h.normal);
    // A kinematic body resting against what it hit stays in touch until it leaves.
    for (const auto& [key, c] : pairs_) {
        if (!c.viaSweep || c.trigger || current.count(key) != 0) continue;
        const ColliderEntry& a = *c.a;
        const ColliderEntry& b = *c.b;
        if (a.rebuild || b.rebuild || a.shape == nullptr || b.shape == nullptr || a.trigger || b.trigger) continue;
        if ((a.body != nullptr && a.body == b.body) || !engine_.GetLayers().Collides(a.layer, b.layer) ||
            Ignored(a, b)) {
            continue;
        }
        // The limit exceeds SKIN, so a body parked at its 0.002 gap stays in touch. The old
        // contact is copied with its viaSweep flag, which makes it eligible again in the next
        // step.
        if (ShapeDistance(a, b) <= KINEMATIC_STAY) current.emplace(key, c);
    }
    for (const auto& [x, y] : crossed_) {
        // A trigger passed right through within one step gets its enter now, and its exit in the
        // next step if nothing finds the pair again.
        if (PairInteresting(*x, *y)) note(x, y, true, false, 0.0f, x->geom.center, Vec3(0.0f));
    }

    auto eventOf = [&](const Contact& c, bool enter) {
        PendingEvent ev;
        ev.enter = enter;
        ev.trigger = c.trigger;
        ev.a = c.a->collider;
        ev.b = c.b->collider;
        ev.point = c.point;
        ev.normal = c.normal;
        ev.relativeVelocity = VelocityOf(*c.b) - VelocityOf(*c.a);
        return ev;
    };
    // Exits are queued before enters. They use the old contact, so point and normal are the ones
    // last stored for the pair.
    for (const auto& [key, c] : pairs_) {
        if (current.count(key) == 0) events.push_back(eventOf(c, false));
    }
    for (const auto& [key, c] : current) {
        if (pairs_.count(key) == 0) events.push_back(eventOf(c, true));
    }
    pairs_ = std::move(current);
}

// Removes the pairs without an exit event. It has to run before an entry is freed, because the
// next CollectContacts follows the raw pointers in pairs_.
void WorldImpl::ErasePairsOf(const ColliderEntry* e) {
    std::erase_if(pairs_, [e](const auto& kv) { return kv.second.a == e || kv.second.b == e; });
}

// Matches both orders, so the caller needn't know how KeyOf sorted them. If the pair is found
// touching again, it begins with a new enter.
void WorldImpl::ErasePair(const ColliderEntry* a, const ColliderEntry* b) {
    std::erase_if(pairs_, [a, b](const auto& kv) {
        return (kv.second.a == a && kv.second.b == b) || (kv.second.a == b && kv.second.b == a);
    });
}

// Looks up both colliders anew for each event and skips it unless both are still in the world. On
// each side the collider's own object hears first, then the object of its body if that is a
// different one.
void WorldImpl::Dispatch(const std::vector<PendingEvent>& events) {
    // Bodies' objects hear about their child colliders too.
    auto targets = [](Collider& c, Object*& first, Object*& second) {
        first = &c.GetGameObject();
        second = nullptr;
        if (c.entry_ != nullptr && c.entry_->body != nullptr) {
            Object* bodyObject = &c.entry_->body->body->GetGameObject();
            if (bodyObject != first) second = bodyObject;
        }
    };
    // An event goes to both sides once begun; a collider removed by a callback
    // takes no part in the events after it.
    auto live = [](Collider* c) { return c != nullptr && c->entry_ != nullptr; };
    for (const PendingEvent& ev : events) {
        Collider* a = ev.a.Get();
        Collider* b = ev.b.Get();
        if (!live(a) || !live(b)) continue;
        Object* first = nullptr;
        Object* second = nullptr;
        if (ev.trigger) {
            targets(*a, first, second);
            DeliverTo(first, second, [&](Component& c) { ev.enter ? c.OnTriggerEnter(*b) : c.OnTriggerExit(*b); });
            targets(*b, first, second);
            DeliverTo(first, second, [&](Component& c) { ev.enter ? c.OnTriggerEnter(*a) : c.OnTriggerExit(*a); });
            continue;
        }
        // Both views are made before this event's callbacks run, so the two sides get matching
        // values. If a moves at (2, 0, 0) and b rests, a receives the relative velocity (-2, 0, 0)
        // and b receives (2, 0, 0).
        Collision toA{b, &b->GetGameObject(), b->AttachedRigidbody(), a, ev.point, ev.normal, ev.relativeVelocity};
        Collision toB{a, &a->GetGameObject(), a->AttachedRigidbody(), b, ev.point, -ev.normal, -ev.relativeVelocity};
        targets(*a, first, second);
        DeliverTo(first, second, [&](Component& c) { ev.enter ? c.OnCollisionEnter(toA) : c.OnCollisionExit(toA); });
        targets(*b, first, second);
        DeliverTo(first, second, [&](Component& c) { ev.enter ? c.OnCollisionEnter(toB) : c.OnCollisionExit(toB); });
    }
}

}  // namespace engine::detail
