/*
 * Answers the world's spatial queries: rays, sphere casts and sphere overlaps. Every public query
 * first brings the world up to date, directly or through OverlapEntries, and then gathers
 * candidates. With useStaticFastPath off Bullet finds them all; with it on, rays and overlaps read
 * the grid and then walk moving_, while sphere sweeps go through Bullet either way. Hits travel as
 * QueryHit or ColliderEntry pointers, are ordered by distance with the collider id breaking ties,
 * and only then become RaycastHit or Collider pointers. queryHits_ and queryEntries_ are scratch
 * members shared by the queries, so one query must finish before the next starts.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::detail {

namespace {

// The sub-simplex caster, Bullet's default, is off by millimetres; GJK stops
// within 0.001 of the surface.
constexpr unsigned RAY_FLAGS = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
// Room around moving colliders' boxes for Bullet's margins.
constexpr float MOVING_PAD = 0.01f;

// A zero component turns into an infinity, which RayAabb is handed as it is.
Vec3 Inverse(const Vec3& d) { return Vec3(1.0f / d.x, 1.0f / d.y, 1.0f / d.z); }

// The id settles equal distances, so the order does not depend on which hit was found first. Both
// entries must be set: a default QueryHit has a null entry, which is why callers check that they
// hold a hit before comparing.
bool ByDistance(const auto& x, const auto& y) { return std::tie(x.t, x.entry->id) < std::tie(y.t, y.entry->id); }

}  // namespace

// Layer n answers to bit n of the mask: layer 3 passes with mask 8 or 12, not with 4. The layer
// must stay below 32 for the shift to be defined. Entries waiting for a rebuild or without a shape
// are refused, so callers may use e.shape once this returns true.
bool WorldImpl::Accept(const ColliderEntry& e, uint32_t mask, bool triggers) const {
    return ((1u << e.layer) & mask) != 0 && (triggers || !e.trigger) && !e.rebuild && e.shape != nullptr;
}

// Gives the distance at which the ray leaves the broadphase's box, capped by maxDistance, or 0
// when it misses the box. Bullet needs a finite end point, and this makes one out of an infinite
// distance. With a box ending at x = 10, no inflation and a ray along +x from x = -15, the padded
// box ends at 10.1 and the result is 25.1; with maxDistance 20 it is 20.
float WorldImpl::ClipToWorld(const Vec3& o, const Vec3& d, float maxDistance, float inflate) const {
    btVector3 lo;
    btVector3 hi;
    bt_->broadphase.getBroadphaseAabb(lo, hi);
    // Sweeps pass their radius as inflate: a sphere can touch something in the box while its
    // centre travels outside it. The extra 0.1 keeps surfaces on the very edge of the box within
    // reach.
    Vec3 pad(inflate + 0.1f);
    float t0 = 0.0f;
    float t1 = 0.0f;
    float limit = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    if (!RayAabb(ToVec(lo) - pad, ToVec(hi) + pad, o, Inverse(d), limit, t0, t1)) return 0.0f;
    return std::min(limit, t1);
}

void WorldImpl::FillHit(const QueryHit& q, RaycastHit& hit) const {
    Collider* c = q.entry->collider;
    hit.collider = c;
    hit.gameObject = &c->GetGameObject();
    hit.rigidbody = q.entry->body != nullptr ? q.entry->body->body : nullptr;
    hit.point = q.point;
    hit.normal = q.normal;
    hit.distance = q.t;
}

// ---------------------------------------------------------------- rays

bool WorldImpl::BulletRay(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers, bool all,
                          std::vector<QueryHit>& out) const {
    // Handles both modes. For all hits it leaves the closest fraction alone, so Bullet keeps
    // reporting along the full ray; for the closest hit it lowers the fraction, and Bullet drops
    // whatever lies farther.
    struct Callback : public btCollisionWorld::RayResultCallback {
        const WorldImpl* world = nullptr;
        uint32_t mask = 0;
        bool triggers = false;
        bool all = false;
        float length = 0.0f;
        Vec3 origin{0.0f};
        Vec3 dir{0.0f};
        std::vector<QueryHit>* out = nullptr;
        QueryHit best;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // A coarse test on the whole object, before its shape is looked at. Accept repeats the
            // layer test for the single collider that was hit.
            return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound shape Bullet passes the child's index in m_triangleIndex; Resolve
            // needs it to tell apart the colliders sharing one body.
            int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* e = world->Resolve(r.m_collisionObject, child);
            // Returning the fraction unchanged discards the hit without shortening the ray, so an
            // unwanted trigger does not hide the wall behind it.
            if (e == nullptr || !world->Accept(*e, mask, triggers)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            if (n.length2() > 0) n.normalize();
            // The direction is a unit vector, so the fraction scales straight to distance: 0.25 of
            // a 40 long ray is 10.
            float t = r.m_hitFraction * length;
            QueryHit q{e, t, origin + dir * t, ToVec(n)};
            if (all) {
                out->push_back(q);
                return m_closestHitFraction;
            }
            // A null m_collisionObject marks the first hit, when best has no entry yet and must
            // not reach ByDistance.
            if (m_collisionObject == nullptr || ByDistance(q, best)) best = q;
            m_collisionObject = r.m_collisionObject;
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
    };
    float length = ClipToWorld(o, d, maxDistance, 0.0f);
    if (length <= 0.0f) return false;
    Callback cb;
    cb.world = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.all = all;
    cb.length = length;
    cb.origin = o;
    cb.dir = d;
    cb.out = &out;
    cb.m_flags = RAY_FLAGS;
    // out may already hold hits, so success is judged by growth and not by out being non-empty.
    size_t before = out.size();
    bt_->world.rayTest(ToBt(o), ToBt(o + d * length), cb);
    if (!all && cb.m_collisionObject != nullptr) out.push_back(cb.best);
    return out.size() > before;
}

void WorldImpl::MovingRay(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers, bool all,
                          std::vector<QueryHit>& out) const {
    struct Callback : public btCollisionWorld::RayResultCallback {
        btVector3 normal{0, 0, 0};
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            m_collisionObject = r.m_collisionObject;
            m_closestHitFraction = r.m_hitFraction;
            return r.m_hitFraction;
        }
    };
    const Vec3 inv = Inverse(d);
    // In closest mode this shrinks with each hit, so later colliders are only tested up to the
    // nearest one so far.
    float limit = maxDistance;
    for (ColliderEntry* e : moving_) {
        if (!Accept(*e, mask, triggers)) continue;
        // A child collider is part of its body's rigid object and has none of its own to offer.
        // The cast below still uses the collider's own shape and pose, so a hit belongs to e and
        // needs no Resolve.
        const btCollisionObject* obj = e->role == Role::CHILD ? e->body->rigid.get() : e->object.get();
        if (obj == nullptr) continue;
        float t0 = 0.0f;
        float t1 = 0.0f;
        float reach = std::isfinite(limit) ? limit : std::numeric_limits<float>::max();
        if (!RayAabb(e->geom.aabbMin - Vec3(MOVING_PAD), e->geom.aabbMax + Vec3(MOVING_PAD), o, inv, reach, t0, t1)) {
            continue;
        }
        // Bullet is asked about the stretch of the ray inside the box only: shorter rays, better fractions.
        float a = std::max(0.0f, t0 - MOVING_PAD);
        float b = std::min(reach, t1 + MOVING_PAD);
        // The stretch is empty when, for example, an earlier hit at distance 0 has brought the
        // limit down to 0.
        if (!(b > a)) continue;
        btTransform from(btQuaternion::getIdentity(), ToBt(o + d * a));
        btTransform to(btQuaternion::getIdentity(), ToBt(o + d * b));
        Callback cb;
        cb.m_flags = RAY_FLAGS;
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(obj), e->shape.get(), e->worldXf, cb);
        if (!cb.hasHit()) continue;
        // Maps the fraction of the short stretch back to the whole ray. A box entered at 7 and
        // left at 9 is cast from 6.99 to 9.01, so a fraction of 0.5 means 6.99 + 0.5 * 2.02 = 8.
        float t = a + cb.m_closestHitFraction * (b - a);
        // Only strictly farther hits are dropped. One at exactly the limit stays, so that the
        // caller can settle the tie by id.
        if (t > limit) continue;
        btVector3 n = cb.normal;
        if (n.length2() > 0) n.normalize();
        out.push_back(QueryHit{e, t, o + d * t, ToVec(n)});
        if (!all) limit = t;
    }
}

// On the fast path the grid is asked first and its hit limits the search among moving colliders:
// after a grid hit at 12, a moving collider counts only at 12 or nearer, and at exactly 12 the
// lower id wins. hit may be null when only the yes or no matters.
bool WorldImpl::Raycast(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                        RaycastHit* hit) {
    SyncIfNeeded();
    queryHits_.clear();
    if (!owner_.useStaticFastPath) {
        if (!BulletRay(o, d, maxDistance, mask, triggers, false, queryHits_)) return false;
        if (hit != nullptr) FillHit(queryHits_.front(), *hit);
        return true;
    }
    EnsureGrid();
    QueryHit best;
    bool found = false;
    float limit = maxDistance;
    GridHit gh;
    if (grid_.Raycast(o, d, maxDistance, mask, triggers, gh)) {
        best = QueryHit{grid_.Item(gh.item).entry, gh.t, o + d * gh.t, gh.normal};
        found = true;
        limit = gh.t;
    }
    // Skips the walk over moving_ when movingLayers_ shares no bit with the mask.
    if ((movingLayers_ & mask) != 0) {
        MovingRay(o, d, limit, mask, triggers, false, queryHits_);
        // In closest mode MovingRay may leave several hits, each no farther than the one before,
        // so the best still has to be picked.
        for (const QueryHit& q : queryHits_) {
            if (!found || ByDistance(q, best)) {
                best = q;
                found = true;
            }
        }
    }
    if (found && hit != nullptr) FillHit(best, *hit);
    return found;
}

// Hits are appended to out, nearest first; what out already holds is neither cleared nor sorted
// again.
void WorldImpl::RaycastAll(const Vec3& o, const Vec3& d, float maxDistance, uint32_t mask, bool triggers,
                           std::vector<RaycastHit>& out) {
    SyncIfNeeded();
    queryHits_.clear();
    if (!owner_.useStaticFastPath) {
        BulletRay(o, d, maxDistance, mask, triggers, true, queryHits_);
    } else {
        EnsureGrid();
        std::vector<GridHit> gridHits;
        grid_.RaycastAll(o, d, maxDistance, mask, triggers, gridHits);
        for (const GridHit& g : gridHits) {
            queryHits_.push_back(QueryHit{grid_.Item(g.item).entry, g.t, o + d * g.t, g.normal});
        }
        if ((movingLayers_ & mask) != 0) MovingRay(o, d, maxDistance, mask, triggers, true, queryHits_);
    }
    std::sort(queryHits_.begin(), queryHits_.end(), ByDistance<QueryHit, QueryHit>);
    out.reserve(queryHits_.size());
    for (const QueryHit& q : queryHits_) {
        RaycastHit h;
        FillHit(q, h);
        out.push_back(h);
    }
}

// ---------------------------------------------------------------- spheres

void WorldImpl::OverlapEntries(const Vec3& c, float radius, uint32_t mask, bool triggers, bool firstOnly,
                               std::vector<ColliderEntry*>& out) {
    // SphereSweep, and through it SphereCast, has no sync of its own and relies on this one.
    SyncIfNeeded();
    if (!owner_.useStaticFastPath) {
        struct Callback : public btCollisionWorld::ContactResultCallback {
            const WorldImpl* world = nullptr;
            const btCollisionObject* probe = nullptr;
            uint32_t mask = 0;
            bool triggers = false;
            std::vector<ColliderEntry*>* out = nullptr;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
            }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                     const btCollisionObjectWrapper* w1, int, int index1) override {
                // Bullet also reports points a little apart (its contact threshold).
                if (cp.getDistance() > 0.0f) return 0;
                // The probe can come as either of the two objects, so the collider is looked up on
                // the other side, with that side's child index.
                bool first = w0->getCollisionObject() == probe;
                ColliderEntry* e = first ? world->Resolve(w1->getCollisionObject(), index1)
                                         : world->Resolve(w0->getCollisionObject(), index0);
                // One collider can yield several contact points; the search keeps it from being
                // listed twice.
                if (e != nullptr && world->Accept(*e, mask, triggers) &&
                    std::find(out->begin(), out->end(), e) == out->end()) {
                    out->push_back(e);
                }
                return 0;
            }
        };
        // The sphere and probe live on the stack and are never added to the world; contactTest
        // only borrows them for the call.
        btSphereShape sphere(radius);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(c)));
        Callback cb;
        cb.world = this;
        cb.probe = &probe;
        cb.mask = mask;
        cb.triggers = triggers;
        cb.out = &out;
        bt_->world.contactTest(&probe, cb);
        // Bullet has gathered every overlap by now, so the list is cut to one afterwards. This,
        // like the empty check on the grid path, counts on out being empty on entry.
        if (firstOnly && out.size() > 1) out.erase(out.begin() + 1, out.end());
        return;
    }
    EnsureGrid();
    std::vector<uint32_t> items;
    grid_.OverlapSphere(c, radius, mask, triggers, firstOnly, items);
    for (uint32_t i : items) out.push_back(grid_.Item(i).entry);
    if (firstOnly && !out.empty()) return;
    if ((movingLayers_ & mask) == 0) return;
    for (ColliderEntry* e : moving_) {
        if (!Accept(*e, mask, triggers) || !OverlapsSphere(e->geom, c, radius)) continue;
        out.push_back(e);
        if (firstOnly) return;
    }
}

// Orders the colliders by the distance from c to their shape. With firstOnly the search ends at
// one collider, which is the first found and not necessarily the nearest.
void WorldImpl::OverlapSphere(const Vec3& c, float radius, uint32_t mask, bool triggers, bool firstOnly,
                              std::vector<Collider*>& out) {
    queryEntries_.clear();
    OverlapEntries(c, radius, mask, triggers, firstOnly, queryEntries_);
    std::vector<std::pair<float, ColliderEntry*>> sorted;
    sorted.reserve(queryEntries_.size());
    for (ColliderEntry* e : queryEntries_) sorted.emplace_back(DistanceTo(e->geom, c), e);
    // Ties compare ids instead of the pointers a plain pair sort would use, since addresses can
    // differ from run to run.
    std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) {
        return std::tie(x.first, x.second->id) < std::tie(y.first, y.second->id);
    });
    out.reserve(sorted.size());
    for (const auto& [dist, e] : sorted) out.push_back(e->collider);
}

void WorldImpl::SphereSweep(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask,
                            bool triggers, std::vector<QueryHit>& out) {
    // Collects every accepted hit and never lowers the closest fraction; picking or sorting is
    // left to the callers.
    struct Callback : public btCollisionWorld::ConvexResultCallback {
        const WorldImpl* world = nullptr;
        const std::vector<ColliderEntry*>* skip = nullptr;
        uint32_t mask = 0;
        bool triggers = false;
        float length = 0.0f;
        Vec3 origin{0.0f};
        Vec3 dir{0.0f};
        std::vector<QueryHit>* out = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* e = world->Resolve(r.m_hitCollisionObject, child);
            if (e == nullptr || !world->Accept(*e, mask, triggers)) return m_closestHitFraction;
            if (std::find(skip->begin(), skip->end(), e) != skip->end()) return m_closestHitFraction;
            float t = r.m_hitFraction * length;
            // Bullet's point is off by its margins; the exact shape knows better.
            Vec3 centre = origin + dir * t;
            // The point is the spot on the shape nearest to the sphere's centre at the moment of
            // the hit, and the normal runs from it to the centre: point (0, 1, 0) and centre (0,
            // 1.5, 0) give (0, 1, 0).
            Vec3 point = ClosestPoint(e->geom, centre);
            Vec3 n = NormalizedOrZero(centre - point, 1e-6f);
            // When the centre coincides with the closest point there is no direction between them,
            // so Bullet's normal stands in.
            if (n == Vec3(0.0f)) n = NormalizedOrZero(ToVec(r.m_hitNormalLocal), 1e-6f);
            out->push_back(QueryHit{e, t, point, n});
            return m_closestHitFraction;
        }
    };
    // Colliders touched at the start are left out of the sweep. The list is local because the
    // caller may be using queryEntries_. This call must also come before ClipToWorld, as its sync
    // can change the broadphase's box.
    std::vector<ColliderEntry*> startOverlaps;
    OverlapEntries(o, radius, mask, triggers, false, startOverlaps);
    float length = ClipToWorld(o, d, maxDistance, radius);
    if (length <= 0.0f) return;
    btSphereShape sphere(radius);
    Callback cb;
    cb.world = this;
    cb.skip = &startOverlaps;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.length = length;
    cb.origin = o;
    cb.dir = d;
    cb.out = &out;
    btTransform from(btQuaternion::getIdentity(), ToBt(o));
    btTransform to(btQuaternion::getIdentity(), ToBt(o + d * length));
    bt_->world.convexSweepTest(&sphere, from, to, cb, 0.0f);
}

// A collider the sphere already touches at o is not reported: cast downwards while resting on a
// floor, it passes over that floor and finds what lies beneath.
bool WorldImpl::SphereCast(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask,
                           bool triggers, RaycastHit* hit) {
    queryHits_.clear();
    SphereSweep(o, radius, d, maxDistance, mask, triggers, queryHits_);
    if (queryHits_.empty()) return false;
    auto best = std::min_element(queryHits_.begin(), queryHits_.end(), ByDistance<QueryHit, QueryHit>);
    if (hit != nullptr) FillHit(*best, *hit);
    return true;
}

void WorldImpl::SphereCastAll(const Vec3& o, float radius, const Vec3& d, float maxDistance, uint32_t mask,
                              bool triggers, std::vector<RaycastHit>& out) {
    queryEntries_.clear();
    OverlapEntries(o, radius, mask, triggers, false, queryEntries_);
    std::vector<QueryHit> hits;
    // Unlike SphereCast, start overlaps are reported, at distance 0 and with the normal facing
    // back along the cast. SphereSweep skips the same colliders, so they are not added a second
    // time by the sweep.
    for (ColliderEntry* e : queryEntries_) hits.push_back(QueryHit{e, 0.0f, ClosestPoint(e->geom, o), -d});
    SphereSweep(o, radius, d, maxDistance, mask, triggers, hits);
    std::sort(hits.begin(), hits.end(), ByDistance<QueryHit, QueryHit>);
    out.reserve(hits.size());
    for (const QueryHit& q : hits) {
        RaycastHit h;
        FillHit(q, h);
        out.push_back(h);
    }
}

}  // namespace engine::detail
