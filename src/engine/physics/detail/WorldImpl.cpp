/*
 * Keeps Bullet's world and the static grid in step with the engine's colliders and bodies.
 * Registration and change calls mostly set flags, and SyncIfNeeded decides whether FullSync has to
 * act on them. FullSync handles colliders before bodies, because a body's compound is assembled
 * from its colliders' finished shapes. EnsureGrid then builds the grid from the geometry that the
 * sync left in the entries. colliders_ and bodies_ own the entries, while components, Bullet user
 * pointers, moving_ and other entries point at them, so removal has to clear those links before
 * freeing.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderShapes.h"

namespace engine::detail {

namespace {

constexpr float POSE_TOLERANCE = 1e-5f;
constexpr float FRICTION = 0.6f;
constexpr float MIN_MASS = 1e-4f;

// Compares origins and basis rows with a small tolerance, so rounding from inverting and
// multiplying transforms does not count as movement.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > POSE_TOLERANCE * POSE_TOLERANCE) return false;
    for (int r = 0; r < 3; ++r) {
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > POSE_TOLERANCE * POSE_TOLERANCE) return false;
    }
    return true;
}

// Layer 3 gives 8. The layer must lie between 0 and 31 for the shift to be defined.
uint32_t LayerBit(int layer) { return 1u << static_cast<uint32_t>(layer); }

// Pairs are stored smaller key first, so (7, 3) and (3, 7) both find the entry (3, 7).
std::pair<uint64_t, uint64_t> Ordered(uint64_t a, uint64_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

// With this callback set, Bullet's pair cache no longer compares group and mask bits itself;
// PairWanted alone decides which objects may pair.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return world->PairWanted(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                             static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

WorldImpl::WorldImpl(PhysicsWorld& owner, Engine& engine)
    : owner_(owner), engine_(engine), bt_(std::make_unique<BulletParts>()) {
    // The game applies its own forces (Rigidbody::useGravity adds the world's gravity per body).
    bt_->world.setGravity(btVector3(0, 0, 0));
    // Has to be set before the first object is added, because the filter goes through this pointer
    // for each candidate pair.
    bt_->filter.world = this;
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
    // Triggers and kinematic colliders are plain objects that Bullet pairs on purpose.
    bt_->dispatcher.setDispatcherFlags(bt_->dispatcher.getDispatcherFlags() |
                                       btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // A snapshot against which CheckLayerMatrix detects later changes.
    for (int i = 0; i < Layers::COUNT; ++i) matrix_[i] = engine_.GetLayers().CollisionMask(i);
}

// Components may outlive the world, so their pointers are cleared; a Rigidbody destroyed later
// finds world_ null and skips its call. Bodies go first, because RemoveRigid still writes to their
// child colliders. The Bullet world goes last, after its objects have been taken out.
WorldImpl::~WorldImpl() {
    for (auto& b : bodies_) {
        RemoveRigid(*b);
        b->body->world_ = nullptr;
        b->body->entry_ = nullptr;
    }
    for (auto& e : colliders_) {
        RemoveObject(*e);
        e->collider->world_ = nullptr;
        e->collider->entry_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
    bt_.reset();
}

// The handle index fills the high half and the generation the low half: index 1 with generation 5
// gives 0x100000005. The key comes from the collider and not from its entry, so an ignored pair
// can be set before registration and survives disabling.
uint64_t WorldImpl::HandleKey(const Collider& c) {
    return (static_cast<uint64_t>(c.HandleIndex()) << 32) | c.HandleGeneration();
}

btTransform WorldImpl::BodyPose(const BodyEntry& b) {
    const Transform& t = b.body->GetTransform();
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}

// ---------------------------------------------------------------- registration

void WorldImpl::AddCollider(Collider& c) {
    if (c.entry_ != nullptr) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->id = nextId_++;
    e->serial = c.GetGameObject().Serial();
    e->handleKey = HandleKey(c);
    // Pairs may have been ignored before this collider was registered, so the count is taken from
    // the table.
    for (const auto& [k0, k1] : ignored_) {
        if (k0 == e->handleKey || k1 == e->handleKey) ++e->ignoreCount;
    }
    c.world_ = this;
    c.entry_ = e.get();
    // This only links the entry to a body. Its role stays NONE, without shape or Bullet object,
    // until the next FullSync rebuilds it.
    Attach(*e, FindBodyFor(c));
    colliders_.push_back(std::move(e));
    MarkStructure();
}

void WorldImpl::RemoveCollider(Collider& c) {
    ColliderEntry* e = c.entry_;
    if (e == nullptr) return;
    ErasePairsOf(e);
    BodyEntry* body = e->body;
    Role role = e->role;
    // Must come before RebuildBody, which walks this list and would put the shape back into the
    // compound.
    if (body != nullptr) std::erase(body->colliders, e);
    RemoveObject(*e);
    // The compound points at this shape: rebuild it before the shape goes.
    if (role == Role::CHILD && body != nullptr) RebuildBody(*body);
    if (role == Role::STATIC) staticsDirty_ = true;
    // moving_ is refilled only by FullSync, so until then it would keep a pointer to the freed
    // entry.
    std::erase(moving_, e);
    c.world_ = nullptr;
    c.entry_ = nullptr;
    // Frees the entry along with its shape, so e must not be used after this.
    std::erase_if(colliders_, [e](const auto& p) { return p.get() == e; });
    MarkStructure();
}

void WorldImpl::ColliderChanged(Collider& c) {
    if (c.entry_ == nullptr) return;
    c.entry_->rebuild = true;
    MarkStructure();
}

// Drops the ignored pairs that name this collider. The counts of its partners have to fall as
// well, so they are all taken afresh from the table. Only the key is needed, so the collider need
// not be registered.
void WorldImpl::ForgetCollider(const Collider& c) {
    uint64_t key = HandleKey(c);
    size_t before = ignored_.size();
    std::erase_if(ignored_, [key](const auto& p) { return p.first == key || p.second == key; });
    if (ignored_.size() == before) return;
    for (auto& e : colliders_) {
        e->ignoreCount = 0;
        for (const auto& [k0, k1] : ignored_) {
            if (k0 == e->handleKey || k1 == e->handleKey) ++e->ignoreCount;
        }
    }
}

void WorldImpl::AddBody(Rigidbody& rb) {
    if (rb.entry_ != nullptr) return;
    auto b = std::make_unique<BodyEntry>();
    b->body = &rb;
    b->id = nextId_++;
    b->serial = rb.GetGameObject().Serial();
    rb.world_ = this;
    rb.entry_ = b.get();
    bodies_.push_back(std::move(b));
    // Colliders on this object or below it may now belong to the new body; the next FullSync looks
    // up their bodies again.
    attachDirty_ = true;
    MarkStructure();
}

void WorldImpl::RemoveBody(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (b == nullptr) return;
    RemoveRigid(*b);
    for (ColliderEntry* e : b->colliders) {
        e->body = nullptr;
        // The flag has to be set here: if no other body is found, Attach sees null on both sides
        // and returns early, and the collider would never become static.
        e->rebuild = true;
    }
    rb.world_ = nullptr;
    rb.entry_ = nullptr;
    std::erase_if(bodies_, [b](const auto& p) { return p.get() == b; });
    attachDirty_ = true;
    MarkStructure();
}

void WorldImpl::BodyChanged(Rigidbody& rb) {
    BodyEntry* b = rb.entry_;
    if (b == nullptr) return;
    b->rebuild = true;
    // Being kinematic or not decides each collider's role, so all attached ones are rebuilt along
    // with the body.
    for (ColliderEntry* e : b->colliders) e->rebuild = true;
    MarkStructure();
}

// Registers bodies before colliders, so that FindBodyFor already finds them while the colliders
// are being added.
void WorldImpl::AdoptExisting() {
    adopted_ = true;
    // Components enabled before the world was added never told it.
    for (Rigidbody* rb : engine_.FindObjectsOfType<Rigidbody>()) {
        if (rb->IsActiveAndEnabled() && rb->entry_ == nullptr) AddBody(*rb);
    }
    for (Collider* c : engine_.FindObjectsOfType<Collider>()) {
        if (c->IsActiveAndEnabled() && c->entry_ == nullptr) AddCollider(*c);
    }
}

// The nearest registered body wins, starting with the collider's own object and going up. A
// disabled Rigidbody has no entry, so the search goes on past it.
BodyEntry* WorldImpl::FindBodyFor(const Collider& c) const {
    for (const Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent()) {
        Rigidbody* rb = t->GetGameObject().GetComponent<Rigidbody>();
        if (rb != nullptr && rb->entry_ != nullptr && rb->world_ == this) return rb->entry_;
    }
    return nullptr;
}

void WorldImpl::Attach(ColliderEntry& e, BodyEntry* body) {
    // A new entry without a body matches null here, but its role is still NONE, so it goes on and
    // gets its rebuild flag.
    if (e.body == body && e.role != Role::NONE) return;
    if (e.body != nullptr && e.body != body) {
        std::erase(e.body->colliders, &e);
        // The old body's compound still contains this shape and has to be made again without it.
        if (e.role == Role::CHILD) e.body->rebuild = true;
    }
    if (body != nullptr && e.body != body) {
        // Keeping the list sorted by id makes the order of compound children depend on
        // registration, not on when a collider was attached.
        auto pos = std::lower_bound(body->colliders.begin(), body->colliders.end(), &e,
                                    [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
        body->colliders.insert(pos, &e);
    }
    e.body = body;
    e.rebuild = true;
    MarkStructure();
}

// ---------------------------------------------------------------- Bullet objects

void WorldImpl::RemoveObject(ColliderEntry& e) {
    if (e.object == nullptr) return;
    // Without a broadphase handle the object is not in Bullet's world and there is nothing to take
    // out.
    if (e.object->getBroadphaseHandle() != nullptr) bt_->world.removeCollisionObject(e.object.get());
    e.object.reset();
}

// Bullet holds plain pointers to shapes, so the body leaves the world before its compound or
// placeholder is freed. Child shapes belong to their collider entries and survive.
void WorldImpl::RemoveRigid(BodyEntry& b) {
    if (b.rigid != nullptr) {
        bt_->world.removeRigidBody(b.rigid.get());
        b.rigid.reset();
    }
    b.compound.reset();
    b.placeholder.reset();
    for (ColliderEntry* e : b.children) e->childIndex = -1;
    b.children.clear();
}

// Gives a collider its role, a new shape and, unless it is a CHILD, a Bullet object of its own. A
// CHILD only flags its body, so RebuildBody must run afterwards to put the shape into the world.
void WorldImpl::RebuildCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    const Transform& t = c.GetTransform();
    Role oldRole = e.role;
    RemoveObject(e);
    if (oldRole == Role::CHILD && e.body != nullptr) e.body->rebuild = true;
    // The body's present compound may still point at the old shape, so it is parked here; FullSync
    // frees it once the bodies have been rebuilt.
    if (e.shape != nullptr) retiredShapes_.push_back(std::move(e.shape));
    e.childIndex = -1;
    e.layer = c.GetGameObject().Layer();
    e.trigger = c.IsTrigger();
    e.scale = t.LossyScale();
    bool dynamicBody = e.body != nullptr && !e.body->body->IsKinematic();
    if (e.body == nullptr) {
        e.role = Role::STATIC;
    } else if (!dynamicBody) {
        e.role = Role::KINEMATIC;
    } else {
        e.role = e.trigger ? Role::FOLLOWER : Role::CHILD;
    }
    e.shape = MakeBulletShape(c, e.scale, e.role == Role::CHILD);
    Vec3 pos;
    Quat rot;
    ColliderPose(c, pos, rot);
    e.worldXf = btTransform(ToBt(rot), ToBt(pos));
    if (e.role == Role::CHILD) {
        e.body->rebuild = true;
    } else {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        int flags = e.role == Role::STATIC ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
        // Overlaps are still found for a trigger, but the solver does not push anything away from
        // it.
        if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        e.object->setCollisionFlags(flags);
        e.object->setUserIndex(OWNER_COLLIDER);
        e.object->setUserPointer(&e);
        e.object->setFriction(FRICTION);
        // Bullet skips a pair when both sides are asleep, so none of these objects may fall
        // asleep.
        e.object->setActivationState(DISABLE_DEACTIVATION);
        e.object->setWorldTransform(e.worldXf);
        e.object->setInterpolationWorldTransform(e.worldXf);
        bt_->world.addCollisionObject(e.object.get(), static_cast<int>(LayerBit(e.layer)),
                                      static_cast<int>(engine_.GetLayers().CollisionMask(e.layer)));
    }
    // The old role counts too: a wall that gains a body has to disappear from the grid.
    if (oldRole == Role::STATIC || e.role == Role::STATIC) staticsDirty_ = true;
    e.rebuild = false;
    UpdatePose(e);
    MarkStructure();
}

// Builds the compound and the Bullet body of a dynamic Rigidbody. A kinematic one is only cleared,
// since its colliders are separate objects.
void WorldImpl::RebuildBody(BodyEntry& b) {
    RemoveRigid(b);
    Rigidbody& rb = *b.body;
    b.dynamic = !rb.IsKinematic();
    b.rebuild = false;
    b.stamp = rb.GetTransform().ChangeStamp();
    MarkStructure();
    if (!b.dynamic) return;
    btTransform pose = BodyPose(b);
    btTransform inv = pose.inverse();
    b.compound = std::make_unique<btCompoundShape>();
    uint32_t group = 0;
    uint32_t mask = 0;
    for (ColliderEntry* e : b.colliders) {
        // A collider still flagged has an outdated role or pose. It is left out for now; if its
        // own rebuild makes it a CHILD, that flags this body again.
        if (e->role != Role::CHILD || e->shape == nullptr || e->rebuild) continue;
        // With no rotation, a body at x = 5 and a collider at x = 7 give a local offset of 2.
        e->local = inv * e->worldXf;
        // Must match the position in the compound, because Resolve uses Bullet's child index to
        // look up children.
        e->childIndex = static_cast<int>(b.children.size());
        b.compound->addChildShape(e->local, e->shape.get());
        b.children.push_back(e);
        // Group and mask are unions over the children and so only coarse; PairInteresting judges
        // the colliders one pair at a time.
        group |= LayerBit(e->layer);
        mask |= engine_.GetLayers().CollisionMask(e->layer);
    }
    btCollisionShape* shape = b.compound.get();
    const bool solid = !b.children.empty();
    if (!solid) {
        // A body made only of triggers still moves: give Bullet something to integrate.
        b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    }
    float mass = std::max(rb.mass, MIN_MASS);
    btVector3 inertia(0, 0, 0);
    // Bullet estimates a compound's inertia from its bounding box. A lone child at the body's
    // origin can give its own value, such as 0.4 * m * r * r for a sphere.
    if (b.children.size() == 1 && NearlyEqual(b.children[0]->local, btTransform::getIdentity())) {
        b.children[0]->shape->calculateLocalInertia(mass, inertia);
    } else {
        shape->calculateLocalInertia(mass, inertia);
    }
    // Without a motion state, Bullet takes the starting pose from this info.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = FRICTION;
    info.m_restitution = 0.0f;
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserIndex(OWNER_BODY);
    b.rigid->setUserPointer(&b);
    if (!solid) b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.rigid->setActivationState(DISABLE_DEACTIVATION);
    bt_->world.addRigidBody(b.rigid.get(), static_cast<int>(group), static_cast<int>(mask));
    // addRigidBody hands the world's gravity to the body; keep it zero.
    b.rigid->setGravity(btVector3(0, 0, 0));
    b.builtMass = rb.mass;
    // No combination of the constraint flags has this value, so it cannot be taken for constraints
    // already applied.
    b.builtConstraints = 0xffffffffu;
    // A new Bullet body starts at rest; copying the velocities keeps a rebuild in mid flight from
    // stopping it.
    b.rigid->setLinearVelocity(ToBt(rb.velocity));
    b.rigid->setAngularVelocity(ToBt(rb.angularVelocity));
}

// Copies the collider's current pose into its entry, exact geometry and Bullet counterpart. The
// shape's scale must still be right, as only RebuildCollider replaces the shape.
void WorldImpl::UpdatePose(ColliderEntry& e) {
    Collider& c = *e.collider;
    Vec3 pos;
    Quat rot;
    ColliderPose(c, pos, rot);
    btTransform xf(ToBt(rot), ToBt(pos));
    e.geom = ComputeWorldShape(c);
    e.worldXf = xf;
    if (e.role == Role::CHILD) {
        BodyEntry& b = *e.body;
        // A body awaiting its rebuild takes worldXf from the entry then, so its old compound is
        // left alone.
        if (b.compound != nullptr && e.childIndex >= 0 && !b.rebuild) {
            btTransform local = BodyPose(b).inverse() * xf;
            // Only a child moved relative to its body changes the compound.
            if (!NearlyEqual(local, e.local)) {
                e.local = local;
                // The last argument makes the compound recompute its bounds, which the next call
                // passes on to the broadphase.
                b.compound->updateChildTransform(e.childIndex, local, true);
                bt_->world.updateSingleAabb(b.rigid.get());
            }
        }
    } else if (e.object != nullptr) {
        e.object->setWorldTransform(xf);
        e.object->setInterpolationWorldTransform(xf);
        if (e.object->getBroadphaseHandle() != nullptr) bt_->world.updateSingleAabb(e.object.get());
    }
    // The grid holds copies of the geometry, so one moved static makes it out of date.
    if (e.role == Role::STATIC) staticsDirty_ = true;
    // FullSync leaves this collider's pose alone until its transform's stamp differs from this
    // one.
    e.stamp = c.GetTransform().ChangeStamp();
}

void WorldImpl::UpdateAttachedPoses(BodyEntry& b) {
    for (ColliderEntry* e : b.colliders) {
        // Flagged entries are skipped because RebuildCollider ends by updating the pose itself.
        if (!e->rebuild && e->role != Role::NONE) UpdatePose(*e);
    }
}

// ---------------------------------------------------------------- sync

uint64_t WorldImpl::PokeStamp() { return Transform::GlobalChangeStamp(); }

// Runs early in FullSync so that the flags it sets are handled in the same pass.
void WorldImpl::CheckLayerMatrix() {
    bool changed = false;
    for (int i = 0; i < Layers::COUNT; ++i) {
        uint32_t m = engine_.GetLayers().CollisionMask(i);
        if (m != matrix_[i]) {
            matrix_[i] = m;
            changed = true;
        }
    }
    if (!changed) return;
    // Bullet decided its pairs under the old matrix.
    for (auto& e : colliders_) e->rebuild = true;
    for (auto& b : bodies_) b->rebuild = true;
    MarkStructure();
}

// The quick way out when nothing has happened: no flag is set and the global transform stamp has
// not moved since the last look. A change to a transform without physics also moves that stamp and
// costs a full pass, which then finds little to do.
void WorldImpl::SyncIfNeeded() {
    if (adopted_ && !structureDirty_ && !attachDirty_) {
        uint64_t now = PokeStamp();
        bool untouched = now == lastPoke_;
        lastPoke_ = now;
        if (untouched) return;
    }
    FullSync();
}

void WorldImpl::FullSync() {
    if (!adopted_) AdoptExisting();
    CheckLayerMatrix();
    // Colliders that stopped taking part without telling (disabled before they woke).
    std::vector<Collider*> gone;
    for (auto& e : colliders_) {
        if (!e->collider->IsActiveAndEnabled()) gone.push_back(e->collider);
    }
    // Removal erases from colliders_, so it has to wait until the loop over that list has
    // finished.
    for (Collider* c : gone) RemoveCollider(*c);
    if (attachDirty_) {
        attachDirty_ = false;
        for (auto& e : colliders_) Attach(*e, FindBodyFor(*e->collider));
    }
    for (auto& up : colliders_) {
        ColliderEntry& e = *up;
        Collider& c = *e.collider;
        const Transform& t = c.GetTransform();
        if (c.GetGameObject().Layer() != e.layer) e.rebuild = true;
        if (t.ChangeStamp() != e.stamp) {
            // A new parent may bring or take away a body.
            if (t.Parent() != nullptr || e.body != nullptr) Attach(e, FindBodyFor(c));
            // The scale is baked into the Bullet shape, so a new scale needs a new shape, while a
            // mere move only needs a new pose.
            if (!e.rebuild && t.LossyScale() != e.scale) e.rebuild = true;
            if (!e.rebuild) UpdatePose(e);
        }
        // Comes last in the loop so that a flag set by any step above is handled at once.
        if (e.rebuild) RebuildCollider(e);
    }
    for (auto& up : bodies_) {
        BodyEntry& b = *up;
        if (b.rebuild) {
            RebuildBody(b);
        } else if (b.dynamic && b.rigid != nullptr && b.body->GetTransform().ChangeStamp() != b.stamp) {
            // Someone placed the body by hand: teleport it.
            b.rigid->setCenterOfMassTransform(BodyPose(b));
            bt_->world.updateSingleAabb(b.rigid.get());
            // Remembering the stamp makes one placement cause one teleport and not another at each
            // sync.
            b.stamp = b.body->GetTransform().ChangeStamp();
        }
    }
    retiredShapes_.clear();
    if (structureDirty_) {
        moving_.clear();
        movingLayers_ = 0;
        for (auto& e : colliders_) {
            // Statics are found through the grid, so only the other roles are listed here.
            if (e->role == Role::STATIC || e->role == Role::NONE) continue;
            moving_.push_back(e.get());
            movingLayers_ |= LayerBit(e->layer);
        }
        structureDirty_ = false;
    }
    // Read at the end, so that stamps moved during this sync do not set off another one.
    lastPoke_ = PokeStamp();
}

// Rebuilds the grid at most once however many statics changed. It reads the stored geometry, so a
// sync has to come first for that to be current.
void WorldImpl::EnsureGrid() {
    if (!staticsDirty_) return;
    std::vector<GridItem> items;
    for (auto& e : colliders_) {
        if (e->role != Role::STATIC) continue;
        items.push_back(GridItem{e->geom, LayerBit(e->layer), e->trigger, e->id, e.get()});
    }
    grid_.Build(std::move(items));
    staticsDirty_ = false;
}

// ---------------------------------------------------------------- pairs

ColliderEntry* WorldImpl::Resolve(const btCollisionObject* o, int childIndex) const {
    if (o == nullptr) return nullptr;
    if (o->getUserIndex() == OWNER_COLLIDER) return static_cast<ColliderEntry*>(o->getUserPointer());
    if (o->getUserIndex() == OWNER_BODY) {
        auto* b = static_cast<BodyEntry*>(o->getUserPointer());
        if (childIndex >= 0 && static_cast<size_t>(childIndex) < b->children.size()) return b->children[childIndex];
        // Bullet may name no usable child. With a single child the answer is still certain; with
        // several it stays open and null is returned.
        if (b->children.size() == 1) return b->children[0];
    }
    return nullptr;
}

bool WorldImpl::BelongsTo(const btCollisionObject* o, const BodyEntry* b) const {
    if (o->getUserIndex() == OWNER_BODY) return o->getUserPointer() == b;
    if (o->getUserIndex() == OWNER_COLLIDER) return static_cast<const ColliderEntry*>(o->getUserPointer())->body == b;
    return false;
}

bool WorldImpl::Ignored(const ColliderEntry& a, const ColliderEntry& b) const {
    // A count of zero on either side rules out a shared entry and saves the lookup in the table.
    if (a.ignoreCount == 0 || b.ignoreCount == 0) return false;
    return ignored_.count(Ordered(a.handleKey, b.handleKey)) != 0;
}

bool WorldImpl::PairInteresting(const ColliderEntry& a, const ColliderEntry& b) const {
    // The null test matters because two colliders without a body also have equal pointers.
    if (a.body != nullptr && a.body == b.body) return false;
    if (!engine_.GetLayers().Collides(a.layer, b.layer)) return false;
    if (Ignored(a, b)) return false;
    // Triggers report when one side moves as a body; solid contacts come from
    // the solver only where a dynamic body takes part (kinematic ones sweep).
    if (a.trigger || b.trigger) return a.body != nullptr || b.body != nullptr;
    // A crate with a dynamic body on a static floor passes; a solid kinematic lift against the
    // same floor does not.
    return a.role == Role::CHILD || b.role == Role::CHILD;
}

// Expands each object into its colliders, one for a separate object or all children for a dynamic
// body, and accepts as soon as one combination is interesting. Bodies with 3 and 2 children take
// at most 6 tests. Acceptance holds for the whole objects, so it does not mean that each pair of
// children is wanted.
bool WorldImpl::PairWanted(const btCollisionObject* a, const btCollisionObject* b) const {
    auto members = [](const btCollisionObject* o, ColliderEntry*& single, ColliderEntry* const*& first,
                      size_t& count) {
        first = nullptr;
        count = 0;
        if (o->getUserIndex() == OWNER_COLLIDER) {
            single = static_cast<ColliderEntry*>(o->getUserPointer());
            // single is the caller's variable, so this pointer stays valid after the lambda
            // returns.
            first = &single;
            count = 1;
        } else if (o->getUserIndex() == OWNER_BODY) {
            const auto* body = static_cast<const BodyEntry*>(o->getUserPointer());
            first = body->children.data();
            count = body->children.size();
        }
    };
    ColliderEntry* sa = nullptr;
    ColliderEntry* sb = nullptr;
    ColliderEntry* const* fa = nullptr;
    ColliderEntry* const* fb = nullptr;
    size_t na = 0;
    size_t nb = 0;
    members(a, sa, fa, na);
    members(b, sb, fb, nb);
    for (size_t i = 0; i < na; ++i) {
        for (size_t j = 0; j < nb; ++j) {
            if (PairInteresting(*fa[i], *fb[j])) return true;
        }
    }
    return false;
}

void WorldImpl::SetIgnored(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    std::pair<uint64_t, uint64_t> p = Ordered(HandleKey(a), HandleKey(b));
    // insert and erase tell whether the table really changed, so repeating a call cannot shift the
    // counts twice.
    bool changed = ignore ? ignored_.insert(p).second : ignored_.erase(p) != 0;
    if (!changed) return;
    int delta = ignore ? 1 : -1;
    if (a.entry_ != nullptr) a.entry_->ignoreCount += delta;
    if (b.entry_ != nullptr) b.entry_->ignoreCount += delta;
    // For an unregistered collider the table is enough, as AddCollider counts its pairs later.
    if (a.entry_ == nullptr || b.entry_ == nullptr) return;
    ColliderEntry& ea = *a.entry_;
    ColliderEntry& eb = *b.entry_;
    if (ignore) ErasePair(&ea, &eb);
    // Ask the broadphase again about the two objects under the new rule.
    auto objectOf = [](ColliderEntry& e) -> btCollisionObject* {
        if (e.object != nullptr) return e.object.get();
        if (e.role == Role::CHILD && e.body != nullptr) return e.body->rigid.get();
        return nullptr;
    };
    btCollisionObject* oa = objectOf(ea);
    btCollisionObject* ob = objectOf(eb);
    // Two children of one body share the same Bullet object, which forms no pair with itself.
    if (oa == nullptr || ob == nullptr || oa == ob) return;
    btBroadphaseProxy* pa = oa->getBroadphaseHandle();
    btBroadphaseProxy* pb = ob->getBroadphaseHandle();
    if (pa == nullptr || pb == nullptr) return;
    btOverlappingPairCache* cache = bt_->world.getPairCache();
    // Bullet asks the filter when a pair is added, not while it exists. Removing and adding it
    // again makes PairWanted decide under the new rule.
    cache->removeOverlappingPair(pa, pb, &bt_->dispatcher);
    // Adding a pair does not check the boxes, so that is done here. If they are apart, the
    // broadphase adds the pair when they meet.
    if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax)) {
        cache->addOverlappingPair(pa, pb);
    }
}

// Asks the table and not the entries, so it also works for colliders that are not registered.
bool WorldImpl::IsIgnored(const Collider& a, const Collider& b) const {
    return ignored_.count(Ordered(HandleKey(a), HandleKey(b))) != 0;
}

}  // namespace engine::detail
