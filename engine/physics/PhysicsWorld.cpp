/*
 * Mirrors colliders and rigid bodies in a Bullet world and carries poses both ways. Registration
 * makes a record for each; SyncAll compares transform versions, shapes and settings with the
 * records and pushes across what changed. Step syncs, runs fixed Bullet steps, writes dynamic
 * poses back to the transforms, syncs again and sends trigger notices. Ray casts sync first and
 * then test the separate collider objects, not the compound shapes that bodies collide with.
 * Records are allocated one by one because Bullet user pointers, components and other records hold
 * their raw addresses.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Broadphase groups. Fixed colliders and triggers only ever meet moving bodies; the stand-ins
// that let ray casts and triggers see a body's colliders one by one meet nothing.
constexpr int kDynamicGroup = 1 << 6;
constexpr int kKinematicGroup = 1 << 7;
constexpr int kStaticGroup = 1 << 8;
constexpr int kQueryGroup = 1 << 9;

// What a Bullet object's user pointer points at.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

// Smallest radius or half extent, so that a zero size or scale still makes a usable shape.
constexpr float kMinExtent = 1e-4f;
// The most game time one Step turns into fixed steps; a longer hitch is dropped.
constexpr float kMaxFrameTime = 1.0f / 3.0f;
// A contact this close counts as a trigger overlap.
constexpr float kTouchDistance = 1e-4f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion constructor takes w last and glm's takes it first, so the order differs in
// the two directions.
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Pose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// A layer outside 0..31 has no bit to test, so it passes only when the mask is all layers.
bool LayerInMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= 32) return mask == PhysicsWorld::kAllLayers;
    return ((mask >> layer) & 1u) != 0;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The tolerance is relative above 1 and absolute below: 100 and 100.0005 count as equal, 0 and
// 0.0005 do not.
bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::fabs(a[i]))) return false;
    return true;
}

// q and -q are the same rotation, hence the absolute value of the dot product.
bool NearlyEqual(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-10f) return false;
    return std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

// Bullet's damping is the fraction of speed lost per second; drag is the rate in v' = -drag * v.
float DampingFromDrag(float drag) {
    // The negated test sends NaN to zero damping too. A drag of 1 gives 1 - 1/e, about 0.63, so
    // after one second about 0.37 of the speed is left.
    if (!(drag > 0.0f)) return 0.0f;
    return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

std::string PathOf(const Component& component) { return component.gameObject().Path(); }

}  // namespace

// Bullet's copy of one collider's shape, at the world scale it was built for.
struct BuiltShape {
    // Bullet reads vertices and indices in place through mesh, and shape refers to mesh. The
    // member order destroys shape and hull first and the buffers last. Moving the struct hands the
    // buffers over without reallocating, so those pointers stay valid.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;  // exact
    std::unique_ptr<btCollisionShape> hull;   // convex stand-in for a mesh inside a body
};

struct BodyRecord;

struct ColliderRecord {
    Collider* collider = nullptr;
    // Place in Impl::colliders, kept current so that removal can swap with the last entry.
    size_t index = 0;
    // What the Bullet shape was built from; SyncCollider rebuilds when the collider's present
    // shape differs.
    ColliderShape builtShape;
    glm::vec3 builtScale{1.0f};
    bool trigger = false;
    BuiltShape shapes;
    // Fixed collider in the simulation, or (inside a body) the stand-in ray casts and triggers see.
    btCollisionObject object;
    bool inWorld = false;
    BodyRecord* body = nullptr;
    int childIndex = -1;  // in the body's compound shape; -1 for triggers
    // Pose in the body's frame as last given to the compound.
    btTransform relative = btTransform::getIdentity();
    // Transform version last carried over to Bullet; a different one means the object has moved.
    uint64_t syncedVersion = 0;

    // Bullet's triangle mesh shape is for objects that do not move dynamically, so a mesh lends
    // its hull to the compound.
    btCollisionShape* solidShape() const { return shapes.hull ? shapes.hull.get() : shapes.shape.get(); }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr;
    size_t index = 0;
    std::unique_ptr<btCompoundShape> compound;
    // The shape of a body without solid colliders: it still falls, and touches nothing.
    btSphereShape placeholder{0.05f};
    // Declared after compound and placeholder, so it is destroyed before the shapes it refers to.
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> colliders;
    bool inWorld = false;
    // True while the compound has at least one child; otherwise the body uses placeholder.
    bool solid = false;
    // The settings the Bullet body was built with.
    float mass = 1.0f;
    bool kinematic = false;
    bool gravity = true;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    uint64_t syncedVersion = 0;
};

namespace {

// Builds the Bullet shapes with the world scale baked in. The result has a shape in every case: a
// mesh without usable triangles leaves the first block and becomes a box of spec.size in the
// switch.
BuiltShape BuildShape(const ColliderShape& spec, const glm::vec3& worldScale, const Collider& owner) {
    BuiltShape out;
    // Primitives take only the magnitude of the scale. Mesh vertices are multiplied by the signed
    // scale below, so a mirrored object keeps a mirrored mesh.
    const glm::vec3 k = glm::abs(worldScale);
    if (spec.kind == ColliderShape::Kind::Mesh && spec.vertices && spec.indices) {
        const auto& vertices = *spec.vertices;
        const auto& indices = *spec.indices;
        bool badIndex = false;
        // The i + 2 bound leaves out an incomplete triangle at the end of the list.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
                indices[i + 2] >= vertices.size()) {
                badIndex = true;
                continue;
            }
            for (int j = 0; j < 3; ++j) out.indices.push_back(static_cast<int>(indices[i + j]));
        }
        if (badIndex)
            Log::WarnOnce("MeshCollider indices " + PathOf(owner),
                          "MeshCollider on " + PathOf(owner) +
                              ": triangles with vertex indices out of range are left out");
        if (!out.indices.empty()) {
            out.vertices.reserve(vertices.size() * 3);
            for (const glm::vec3& v : vertices) {
                const glm::vec3 s = v * worldScale;
                out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
            }
            // Stores pointers to out's buffers, so neither vector may grow after this point.
            out.mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(out.indices.size() / 3), out.indices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(vertices.size()), out.vertices.data(),
                static_cast<int>(3 * sizeof(btScalar)));
            out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true, true);
            auto hull =
                std::make_unique<btConvexHullShape>(out.vertices.data(), static_cast<int>(vertices.size()),
                                                    static_cast<int>(3 * sizeof(btScalar)));
            // Drops the points inside the hull, leaving fewer for each collision test.
            hull->optimizeConvexHull();
            hull->setMargin(0.005f);
            out.hull = std::move(hull);
            return out;
        }
    }
    switch (spec.kind) {
        case ColliderShape::Kind::Sphere: {
            // A Bullet sphere cannot be stretched, so the largest axis scale counts: radius 0.5 at
            // scale (1, 3, 2) becomes 1.5.
            const float scale = std::max({k.x, k.y, k.z});
            out.shape = std::make_unique<btSphereShape>(std::max(std::fabs(spec.radius) * scale, kMinExtent));
            break;
        }
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(spec.direction, 0, 2);
            const float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
            const float radius = std::max(std::fabs(spec.radius) * across, kMinExtent);
            // Bullet measures a capsule between its cap centres, not end to end. Height 2 with
            // radius 0.5 gives 1; height 0.8 with the same radius gives 0, which is a plain
            // sphere.
            const float between = std::max(0.0f, std::fabs(spec.height) * k[axis] - 2.0f * radius);
            if (axis == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(radius, between);
            else if (axis == 1)
                out.shape = std::make_unique<btCapsuleShape>(radius, between);
            else
                out.shape = std::make_unique<btCapsuleShapeZ>(radius, between);
            break;
        }
        default: {  // a box, or a mesh without usable triangles
            // Bullet boxes take half extents: size 2 at scale 3 gives 3.
            const glm::vec3 half = glm::max(glm::abs(spec.size) * k * 0.5f, glm::vec3(kMinExtent));
            out.shape = std::make_unique<btBoxShape>(ToBt(half));
            break;
        }
    }
    return out;
}

// Nearest hits of colliders (never of the bodies' compound shapes) that pass the filters.
struct RayCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderRecord* record;
        btScalar fraction;
        btVector3 normal;
    };
    RayCallback(uint32_t layerMask, bool hitTriggers, bool collectAll)
        : layerMask(layerMask), hitTriggers(hitTriggers), collectAll(collectAll) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != kColliderTag) return false;
        const auto* record = static_cast<const ColliderRecord*>(object->getUserPointer());
        if (record->trigger && !hitTriggers) return false;
        return LayerInMask(record->collider->gameObject().layer(), layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        auto* record = static_cast<ColliderRecord*>(result.m_collisionObject->getUserPointer());
        // Bullet reports some normals in the object's space and others in world space; Hit stores
        // world space.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = result.m_collisionObject;
        const Hit hit{record, result.m_hitFraction, normal};
        if (!collectAll) {
            // Shortening the ray lets Bullet discard whatever lies farther, so the last hit kept
            // is the nearest.
            m_closestHitFraction = result.m_hitFraction;
            hits.assign(1, hit);
            return result.m_hitFraction;
        }
        for (Hit& h : hits) {
            // A mesh can report several triangles along one ray; the nearest of them stands for
            // the collider.
            if (h.record != record) continue;
            if (hit.fraction < h.fraction) h = hit;
            // Returning the unchanged fraction keeps the ray at full length, so colliders behind
            // this one are still found.
            return m_closestHitFraction;
        }
        hits.push_back(hit);
        return m_closestHitFraction;
    }

    uint32_t layerMask;
    bool hitTriggers;
    bool collectAll;
    std::vector<Hit> hits;
};

// The colliders a trigger overlaps. As usual for triggers, a pair counts only when at least
// one side moves with a rigid body, and never within one body.
struct TriggerCallback : btCollisionWorld::ContactResultCallback {
    explicit TriggerCallback(const ColliderRecord& self) : self(self) {}

    // Takes the place of Bullet's group test, so objects with mask 0 can be found here as well.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != kColliderTag) return false;
        const auto* other = static_cast<const ColliderRecord*>(object->getUserPointer());
        if (other == &self) return false;
        if (!self.body && !other->body) return false;
        return self.body != other->body;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports pairs that are near but apart. The distance is negative when shapes
        // penetrate, so those pass.
        if (point.getDistance() > kTouchDistance) return 0;
        // Bullet may pass the pair in either order, so the other side is found by address. One
        // pair can give several contact points, hence the search before adding it.
        const btCollisionObject* other =
            a->getCollisionObject() == &self.object ? b->getCollisionObject() : a->getCollisionObject();
        auto* record = static_cast<ColliderRecord*>(other->getUserPointer());
        if (std::find(found.begin(), found.end(), record) == found.end()) found.push_back(record);
        return 0;
    }

    const ColliderRecord& self;
    std::vector<ColliderRecord*> found;
};

// Wakes the moving bodies inside a box (a collider under them moved or went away).
struct WakeCallback : btBroadphaseAabbCallback {
    // Static and kinematic bodies are passed over, and so are collider objects, which carry the
    // other tag.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyTag && !object->isStaticOrKinematicObject())
            object->activate(true);
        return true;
    }
};

}  // namespace

// The Bullet world is built from the parts declared above it and destroyed before them. The
// records come later and so would be freed while the world still exists; ~PhysicsWorld therefore
// takes their objects out of the world first.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    // Holds at most one body per object, as Register refuses a second. FindBody relies on it, so
    // it must change before colliders are given a new owner.
    std::unordered_map<const GameObject*, BodyRecord*> bodyByObject;

    // Trigger overlaps by the instance ids of the two colliders (smaller first).
    struct Overlap {
        // Looked up again before each notice, because a handler may destroy either collider.
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<GameObject> aBody;  // the objects of the bodies they belonged to, if any
        Ref<GameObject> bBody;
    };
    using OverlapKey = std::pair<uint64_t, uint64_t>;
    // The overlaps found up to the last update. Comparing the present ones with this map gives the
    // enters and exits.
    std::map<OverlapKey, Overlap> overlaps;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    // Ordering the ids gives (a, b) and (b, a) the same key, so two triggers that find each other
    // make one overlap.
    static OverlapKey KeyOf(const Collider& a, const Collider& b) {
        return std::minmax(a.InstanceId(), b.InstanceId());
    }

    // Starts at the object itself and climbs its parents, so the nearest body wins. Null means the
    // collider is fixed.
    BodyRecord* FindBody(GameObject& object) const {
        for (GameObject* g = &object; g; g = g->parent()) {
            auto it = bodyByObject.find(g);
            if (it != bodyByObject.end()) return it->second;
        }
        return nullptr;
    }

    // ---- collider objects ------------------------------------------------------------

    void AddObject(ColliderRecord& r) {
        if (r.inWorld) return;
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        int group = kStaticGroup;
        int mask = kDynamicGroup;
        if (r.body) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            group = kQueryGroup;
            mask = 0;
        } else if (r.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            mask = 0;
        }
        r.object.setCollisionFlags(flags);
        // Fixed objects sleep, so Bullet never recomputes their boxes; Place does when they move.
        r.object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&r.object, group, mask);
        r.inWorld = true;
    }

    void RemoveObject(ColliderRecord& r) {
        if (!r.inWorld) return;
        world.removeCollisionObject(&r.object);
        r.inWorld = false;
    }

    // A sleeping body does not notice that a fixed collider has appeared, moved or gone. This
    // wakes the dynamic ones whose boxes meet the object's box where it stands now, so a call
    // before a move or removal covers the old place.
    void WakeAround(const btCollisionObject& object) {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        WakeCallback wake;
        broadphase.aabbTest(min, max, wake);
    }

    void Place(ColliderRecord& r) {
        const Collider& c = *r.collider;
        const Transform& t = c.transform();
        // The center goes through the full transform, scale included; the pose itself carries no
        // scale because the shape already has it.
        r.object.setWorldTransform(Pose(t.TransformPoint(c.center), t.rotation()));
        if (r.inWorld) world.updateSingleAabb(&r.object);
    }

    btTransform RelativePose(const ColliderRecord& r, const BodyRecord& b) const {
        const Collider& c = *r.collider;
        const Transform& ct = c.transform();
        const Transform& bt = b.object->transform();
        const btTransform bodyPose = Pose(bt.position(), bt.rotation());
        // On the body's own object the rotation is the identity by definition; computing it would
        // only bring in rounding.
        if (&c.gameObject() == b.object) {
            return btTransform(btQuaternion::getIdentity(),
                               bodyPose.invXform(ToBt(ct.TransformPoint(c.center))));
        }
        return bodyPose.inverse() * Pose(ct.TransformPoint(c.center), ct.rotation());
    }

    // ---- bodies ------------------------------------------------------------------------

    void AddBody(BodyRecord& b) {
        if (b.inWorld) return;
        const int group = b.kinematic ? kKinematicGroup : kDynamicGroup;
        // Kinematic bodies meet dynamic ones only, while dynamic ones meet kinematic and fixed
        // ones too. Without solid colliders the mask becomes 0 and the body meets nothing.
        int mask = b.kinematic ? kDynamicGroup : (kDynamicGroup | kKinematicGroup | kStaticGroup);
        if (!b.solid) mask = 0;
        world.addRigidBody(b.body.get(), group, mask);
        b.inWorld = true;
    }

    void RemoveBody(BodyRecord& b) {
        if (!b.inWorld) return;
        world.removeRigidBody(b.body.get());
        b.inWorld = false;
    }

    // Mass, inertia, flags, damping and gravity from the recorded settings and the current shape.
    void ApplyMass(BodyRecord& b) {
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            // In Bullet zero mass means an infinite one, so contacts cannot push a kinematic body.
            body.setMassProps(0.0f, btVector3(0, 0, 0));
        } else {
            // Zero and negative masses are raised to 1e-4, because Bullet would make a body of
            // mass 0 immovable. A mass that is not finite counts as 1.
            const float mass = std::isfinite(b.mass) ? std::max(b.mass, 1e-4f) : 1.0f;
            btVector3 inertia(0, 0, 0);
            // A compound estimates inertia from its bounding box; one centred child knows better.
            const btCollisionShape* shape = body.getCollisionShape();
            // For one centred sphere of radius r this gives 0.4 m r^2, where the bounding box
            // would give 0.67 m r^2 or more and make it too hard to spin.
            if (b.solid && b.compound && b.compound->getNumChildShapes() == 1 &&
                b.compound->getChildTransform(0).getOrigin().length2() < 1e-10f)
                shape = b.compound->getChildShape(0);
            shape->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
        }
        // Read after setMassProps, which itself sets or clears the static flag according to the
        // mass.
        int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (!b.solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        body.updateInertiaTensor();
        body.setDamping(DampingFromDrag(b.drag), DampingFromDrag(b.angularDrag));
        // A kinematic body must not fall asleep, or Bullet would stop deriving its velocity from
        // its movement.
        if (b.kinematic) {
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a
            // formerly kinematic body is in.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0.0f);
        }
        if (b.gravity && !b.kinematic) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            // Bullet turns this acceleration into a force using the body's mass, so it has to
            // follow setMassProps.
            body.setGravity(ToBt(gravity));
        } else {
            // The zero vector alone would not last: Bullet hands the world's gravity to a body
            // without this flag when the body is added.
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
    }

    // Rebuilds the body's compound shape from its colliders (after any change of the set or of
    // a collider's shape). The old compound is freed only once the body has let go of it.
    void RebuildBody(BodyRecord& b) {
        // Out of the world while its shape, flags and mass change; AddBody then files it again
        // with a group and mask that match. The velocities are not touched, so a moving body keeps
        // moving.
        RemoveBody(b);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
        int children = 0;
        for (ColliderRecord* r : b.colliders) {
            // Triggers keep -1, which tells SyncCollider that they have no child to move.
            r->childIndex = -1;
            if (r->trigger || !r->shapes.shape) continue;
            r->relative = RelativePose(*r, b);
            compound->addChildShape(r->relative, r->solidShape());
            r->childIndex = children++;
        }
        b.solid = children > 0;
        b.body->setCollisionShape(b.solid ? static_cast<btCollisionShape*>(compound.get()) : &b.placeholder);
        std::swap(b.compound, compound);  // the old one goes at the end of this call
        // Runs after the swap, because ApplyMass reads b.compound to choose the inertia.
        ApplyMass(b);
        AddBody(b);
    }

    // Takes in changed Rigidbody settings; a switch between kinematic and dynamic starts still.
    bool ApplySettings(BodyRecord& b) {
        const Rigidbody& rb = *b.rigidbody;
        if (rb.mass == b.mass && rb.isKinematic == b.kinematic && rb.useGravity == b.gravity &&
            rb.drag == b.drag && rb.angularDrag == b.angularDrag)
            return false;
        const bool switched = rb.isKinematic != b.kinematic;
        b.mass = rb.mass;
        b.kinematic = rb.isKinematic;
        b.gravity = rb.useGravity;
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        // Bullet sorts a body by its flags, group and mask when it is added, so a change of these
        // needs a removal and a fresh add.
        RemoveBody(b);
        ApplyMass(b);
        if (switched) {
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            // Bullet takes a kinematic body's velocity from the gap between this pose and the
            // current one; closing the gap makes it start still.
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        }
        AddBody(b);
        return true;
    }

    // Returns 1 if the settings or the pose changed and 0 otherwise, so a body that changed in
    // both ways counts once.
    size_t SyncBody(BodyRecord& b) {
        size_t changed = ApplySettings(b) ? 1 : 0;
        const Transform& t = b.object->transform();
        if (t.version() == b.syncedVersion) return changed;
        const btTransform pose = Pose(t.position(), t.rotation());
        b.body->setWorldTransform(pose);
        // A kinematic body keeps its previous pose so Bullet derives the velocity it pushes
        // with; a dynamic one moved by hand is placed there outright.
        if (!b.kinematic) {
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
        }
        if (b.inWorld) world.updateSingleAabb(b.body.get());
        b.syncedVersion = t.version();
        return 1;
    }

    // There are three outcomes. Nothing changed: return at once. Only the pose changed: move the
    // object and, inside a body, its child in the compound. The shape, trigger flag or owning body
    // changed: take the collider out, rebuild what is needed and put it back.
    size_t SyncCollider(ColliderRecord& r) {
        Collider& c = *r.collider;
        const Transform& t = c.transform();
        const uint64_t version = t.version();
        const ColliderShape spec = c.Shape();
        bool reshape = spec != r.builtShape || c.isTrigger != r.trigger;
        const bool moved = version != r.syncedVersion;
        if (!moved && !reshape) return 0;

        glm::vec3 scale = r.builtScale;
        BodyRecord* owner = r.body;
        if (moved) {
            scale = t.lossyScale();
            // The tolerance keeps rounding in lossyScale from forcing a rebuild whenever the
            // object moves.
            if (!NearlyEqual(scale, r.builtScale)) reshape = true;
            owner = FindBody(c.gameObject());  // it may have been re-parented
        }
        r.syncedVersion = version;

        if (!reshape && owner == r.body) {
            Place(r);
            if (r.body) {
                const btTransform relative = RelativePose(r, *r.body);
                // A collider that merely travels with its body keeps its relative pose, so the
                // compound is touched only when it shifts within the body.
                if (r.childIndex >= 0 && !NearlyEqual(relative, r.relative)) {
                    r.relative = relative;
                    r.body->compound->updateChildTransform(r.childIndex, relative, true);
                    if (r.body->inWorld) world.updateSingleAabb(r.body->body.get());
                }
            } else if (!r.trigger) {
                WakeAround(r.object);
            }
            return 1;
        }

        BodyRecord* previous = r.body;
        // Wakes what rests on the old place while the object still has its old pose and shape; the
        // call at the end does the same for the new place.
        if (!r.body && !r.trigger && r.inWorld) WakeAround(r.object);
        RemoveObject(r);
        if (previous) std::erase(previous->colliders, &r);
        BuiltShape old;
        if (reshape) {
            old = std::move(r.shapes);
            r.shapes = BuildShape(spec, scale, c);
            r.builtShape = spec;
            r.builtScale = scale;
            r.trigger = c.isTrigger;
            r.object.setCollisionShape(r.shapes.shape.get());
        }
        r.body = owner;
        // With an unchanged owner, the erase above keeps the collider from being listed twice.
        if (owner) owner->colliders.push_back(&r);
        // Placed before it is added, so Bullet's first box for it is already in the right spot.
        Place(r);
        AddObject(r);
        if (previous) RebuildBody(*previous);
        if (owner && owner != previous) RebuildBody(*owner);
        if (!owner && !r.trigger) WakeAround(r.object);
        return 1;  // `old` goes now that no compound refers to it
    }

    size_t SyncAll() {
        size_t count = 0;
        // Bodies go first, so that a compound rebuilt during the collider pass is added at its
        // body's current pose.
        for (auto& b : bodies) count += SyncBody(*b);
        for (auto& r : colliders) count += SyncCollider(*r);
        return count;
    }

    void WriteBodies() {
        for (auto& b : bodies) {
            // The game decides where a kinematic body is, and a sleeping one has not moved, so
            // neither is written back.
            if (b->kinematic || !b->inWorld || !b->body->isActive()) continue;
            const btTransform& pose = b->body->getWorldTransform();
            Transform& t = b->object->transform();
            t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            // Recording the version this write caused keeps the body's own motion from coming back
            // through SyncBody as a move made by hand.
            b->syncedVersion = t.version();
        }
    }

    // ---- triggers ----------------------------------------------------------------------

    // Sends a trigger notice to the components of `self`'s object and, when the collider is part
    // of a body on another object, to that object's components too.
    static void Notify(Collider& self, GameObject* selfBody, Collider& other, bool enter) {
        std::vector<GameObject*> targets{&self.gameObject()};
        if (selfBody && selfBody != &self.gameObject()) targets.push_back(selfBody);
        const Ref<Collider> otherRef(&other);
        for (GameObject* target : targets) {
            if (target->IsDestroying() || !target->activeInHierarchy()) continue;
            // The list is copied first, because a handler may add or remove components while the
            // notices go out.
            std::vector<Ref<Component>> receivers;
            for (const auto& c : target->components()) receivers.emplace_back(c.get());
            for (const Ref<Component>& ref : receivers) {
                Component* receiver = ref.Get();
                // A handler has destroyed the other collider, so `other` no longer refers to a
                // live object and the remaining notices are dropped.
                if (!otherRef) return;
                if (!receiver || !receiver->enabled() || receiver->IsDestroying()) continue;
                if (enter)
                    World::Guard("OnTriggerEnter", receiver, [&] { receiver->OnTriggerEnter(other); });
                else
                    World::Guard("OnTriggerExit", receiver, [&] { receiver->OnTriggerExit(other); });
            }
        }
    }

    // The bodies' objects are noted when the overlap is found. An exit notice therefore still
    // reaches the body a collider belonged to at the start, even if it has since left that body.
    static Overlap MakeOverlap(const ColliderRecord& a, const ColliderRecord& b) {
        return Overlap{a.collider, b.collider, a.body ? a.body->object : nullptr,
                       b.body ? b.body->object : nullptr};
    }

    // Both refs are checked again before the second notice, as the first one may have destroyed
    // either collider.
    void DeliverExit(const Overlap& o) {
        if (Collider* a = o.a.Get(); a && o.b) Notify(*a, o.aBody.Get(), *o.b, false);
        if (Collider* b = o.b.Get(); b && o.a) Notify(*b, o.bBody.Get(), *o.a, false);
    }

    void DeliverEnter(const OverlapKey& key, const Overlap& o) {
        // A notice may end the overlap (a collider switched off); the other side then gets no enter.
        if (Collider* a = o.a.Get(); a && o.b && overlaps.count(key)) Notify(*a, o.aBody.Get(), *o.b, true);
        if (Collider* b = o.b.Get(); b && o.a && overlaps.count(key)) Notify(*b, o.bBody.Get(), *o.a, true);
    }

    // Collects the present overlaps, then brings the stored map fully up to date before the first
    // notice goes out. Handlers may switch colliders off, which erases from that map, so the
    // notices run over the separate lists of ended and started overlaps.
    void UpdateTriggers() {
        std::map<OverlapKey, Overlap> now;
        for (auto& rp : colliders) {
            ColliderRecord& r = *rp;
            if (!r.trigger || !r.inWorld) continue;
            TriggerCallback found(r);
            world.contactTest(&r.object, found);
            for (ColliderRecord* other : found.found)
                now.emplace(KeyOf(*r.collider, *other->collider), MakeOverlap(r, *other));
        }
        std::vector<Overlap> ended;
        for (auto it = overlaps.begin(); it != overlaps.end();) {
            if (now.count(it->first)) {
                ++it;
            } else {
                ended.push_back(it->second);
                it = overlaps.erase(it);
            }
        }
        std::vector<std::pair<OverlapKey, Overlap>> started;
        for (auto& [key, overlap] : now)
            if (overlaps.emplace(key, overlap).second) started.emplace_back(key, overlap);
        for (const Overlap& o : ended) DeliverExit(o);
        for (const auto& [key, o] : started) DeliverEnter(key, o);
    }

    // Ends every overlap of a collider leaving the world, returning them for the exit notices.
    std::vector<Overlap> TakeOverlaps(const Collider& c) {
        // The whole map is scanned because the id can be either half of a key. Entries are erased
        // before notices are sent, so a handler that leads back here cannot end the same overlap
        // twice.
        std::vector<Overlap> taken;
        const uint64_t id = c.InstanceId();
        for (auto it = overlaps.begin(); it != overlaps.end();) {
            if (it->first.first == id || it->first.second == id) {
                taken.push_back(it->second);
                it = overlaps.erase(it);
            } else {
                ++it;
            }
        }
        return taken;
    }
};

// ---- PhysicsWorld -------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
    impl->world.setGravity(ToBt(gravityVector));
    // Only moving bodies get their boxes recomputed each step; fixed colliders are placed by hand.
    impl->world.setForceUpdateAllAabbs(false);
}

// Components can outlive this world; once its pointers are null, a collider's LeaveWorld does
// nothing. The Bullet objects are removed before the records that contain them are freed.
PhysicsWorld::~PhysicsWorld() {
    for (auto& b : impl->bodies) {
        impl->RemoveBody(*b);
        b->rigidbody->physics = nullptr;
        b->rigidbody->record = nullptr;
    }
    for (auto& r : impl->colliders) {
        impl->RemoveObject(*r);
        r->collider->physics = nullptr;
        r->collider->record = nullptr;
    }
    // Bodies go first, since their compounds hold raw pointers to shapes owned by the collider
    // records.
    impl->bodies.clear();
    impl->colliders.clear();
    // Another world may have been installed in the meantime; its entry is left alone.
    if (World* world = World::Current(); world && world->GetService<PhysicsWorld>() == this)
        world->SetService<PhysicsWorld>(nullptr);
}

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::Current();
    return world ? world->GetService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Install(World& world) {
    world.SetService<PhysicsWorld>(this);
    // Picks up components that were enabled before this world was installed, when Current() could
    // not yet return it. Colliders enabled later register themselves in OnEnable, and Register
    // ignores one that is already in a world.
    auto adopt = [this](GameObject& object) {
        if (!object.activeInHierarchy()) return false;
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* body = dynamic_cast<Rigidbody*>(c.get())) Register(*body);
            if (auto* collider = dynamic_cast<Collider*>(c.get())) Register(*collider);
        }
        return true;
    };
    world.scenes.persistentScene().VisitAll(adopt);
    if (Scene* active = world.scenes.activeScene()) active->VisitAll(adopt);
}

void PhysicsWorld::SetGravity(const glm::vec3& value) {
    if (!Finite(value)) {
        Log::Warning("PhysicsWorld: gravity must be finite; it stays as it was");
        return;
    }
    gravityVector = value;
    // ApplyMass reads this copy when it sets up a body again.
    impl->gravity = value;
    impl->world.setGravity(ToBt(value));  // bodies that use gravity take it on
    for (auto& b : impl->bodies) {
        if (!b->kinematic && b->gravity) b->body->activate(true);
    }
}

void PhysicsWorld::Step(float deltaTime) {
    // The negated test turns NaN into 0 as well; such a frame adds no time but still syncs.
    if (!(deltaTime > 0.0f)) deltaTime = 0.0f;
    // With steps of 0.02 s, a hitch of one second counts as a third of a second: 16 steps, with
    // about 0.013 s carried over.
    accumulator += std::min(deltaTime, kMaxFrameTime);
    syncCount = impl->SyncAll();
    stepCount = 0;
    // The small allowance keeps a frame of exactly 0.02 s (or two of 0.01 s) one step.
    while (accumulator + 1e-5f >= kFixedTimeStep) {
        // The remainder stays for the next call: a frame of 0.05 s runs two steps of 0.02 and
        // keeps 0.01. The max absorbs the small allowance, which could otherwise leave a negative
        // value.
        accumulator = std::max(0.0f, accumulator - kFixedTimeStep);
        // Zero substeps makes Bullet take one step of exactly this length and leaves the
        // accumulating to this loop.
        impl->world.stepSimulation(kFixedTimeStep, 0, kFixedTimeStep);
        ++stepCount;
        impl->WriteBodies();
        syncCount += impl->SyncAll();
        impl->UpdateTriggers();
    }
}

void PhysicsWorld::SyncTransforms() { syncCount = impl->SyncAll(); }

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask, bool hitTriggers) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, hitTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask, bool hitTriggers) {
    return Cast(origin, direction, maxDistance, layerMask, hitTriggers, true);
}

std::vector<RaycastHit> PhysicsWorld::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, bool hitTriggers,
                                           bool all) {
    std::vector<RaycastHit> out;
    const float length = glm::length(direction);
    // Zero, negative and NaN input gives no hits. An infinite maxDistance passes, and the cap
    // below limits it.
    if (!(length > 1e-12f) || !(maxDistance > 0.0f) || !Finite(origin) || !Finite(direction)) return out;
    // Moves and changed settings since the last step count for this ray.
    impl->SyncAll();
    const glm::vec3 dir = direction / length;
    const float distance = std::min(maxDistance, kMaxRayLength);
    RayCallback callback(layerMask, hitTriggers, all);
    // The GJK cast lands on round shapes to within a fraction of a millimetre.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    impl->world.rayTest(ToBt(origin), ToBt(origin + dir * distance), callback);
    out.reserve(callback.hits.size());
    for (const RayCallback::Hit& h : callback.hits) {
        RaycastHit hit;
        hit.collider = h.record->collider;
        hit.gameObject = &hit.collider->gameObject();
        hit.rigidbody = h.record->body ? h.record->body->rigidbody : nullptr;
        // The fraction is measured along the ray really cast, so it is scaled by the capped
        // distance: 0.2 of 50 is 10.
        hit.distance = h.fraction * distance;
        hit.point = origin + dir * hit.distance;
        glm::vec3 normal = ToGlm(h.normal);
        const float n = glm::length(normal);
        // A normal without length is replaced by one pointing back along the ray.
        normal = n > 1e-12f ? normal / n : -dir;
        // Whichever side of a surface was struck, the normal returned faces against the ray.
        if (glm::dot(normal, dir) > 0.0f) normal = -normal;
        hit.normal = normal;
        out.push_back(hit);
    }
    // Bullet reports colliders in no order of distance, so the nearest has to be sorted to the
    // front.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

size_t PhysicsWorld::colliderCount() const { return impl->colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl->bodies.size(); }

// ---- registration -------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    // Already in a world, whether this one or another.
    if (collider.physics) return;
    Impl& I = *impl;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.collider = &collider;
    r.index = I.colliders.size();
    r.object.setUserPointer(&r);
    r.object.setUserIndex(kColliderTag);
    const Transform& t = collider.transform();
    // Records the same values SyncCollider compares, so the next sync finds nothing to do unless
    // something changes in between.
    r.builtShape = collider.Shape();
    r.builtScale = t.lossyScale();
    r.trigger = collider.isTrigger;
    r.shapes = BuildShape(r.builtShape, r.builtScale, collider);
    r.object.setCollisionShape(r.shapes.shape.get());
    r.syncedVersion = t.version();
    r.body = I.FindBody(collider.gameObject());
    // Moving the pointer leaves the record where it is, so r and Bullet's user pointer stay valid.
    I.colliders.push_back(std::move(owned));
    collider.physics = this;
    collider.record = &r;
    I.Place(r);
    I.AddObject(r);
    if (r.body) {
        r.body->colliders.push_back(&r);
        I.RebuildBody(*r.body);
    } else if (!r.trigger) {
        I.WakeAround(r.object);
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderRecord* r = collider.record;
    if (!r || collider.physics != this) return;
    Impl& I = *impl;
    if (!r->body && !r->trigger && r->inWorld) I.WakeAround(r->object);
    I.RemoveObject(*r);
    if (BodyRecord* body = r->body) {
        // The rebuild makes the body's compound let go of this collider's shape before the record
        // that owns the shape is freed below.
        std::erase(body->colliders, r);
        r->body = nullptr;
        I.RebuildBody(*body);
    }
    // Cleared before the exit notices, so a handler that disables this collider again finds it
    // already out.
    collider.physics = nullptr;
    collider.record = nullptr;
    const size_t index = r->index;
    // Removes without shifting the rest: taking record 1 out of five moves record 4 into its place
    // and corrects that record's index.
    if (index + 1 != I.colliders.size()) {
        std::swap(I.colliders[index], I.colliders.back());
        I.colliders[index]->index = index;
    }
    I.colliders.pop_back();  // frees the record
    // Notices come last, when the records are consistent again, because a handler may register or
    // unregister other components.
    for (const Impl::Overlap& o : I.TakeOverlaps(collider)) I.DeliverExit(o);
}

void PhysicsWorld::Register(Rigidbody& rigidbody) {
    if (rigidbody.physics) return;
    Impl& I = *impl;
    GameObject& object = rigidbody.gameObject();
    if (I.bodyByObject.count(&object)) {
        Log::Warning("Rigidbody on " + object.Path() +
                     ": the object already has a rigid body; this one is ignored");
        return;
    }
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.rigidbody = &rigidbody;
    b.object = &object;
    b.index = I.bodies.size();
    b.mass = rigidbody.mass;
    b.kinematic = rigidbody.isKinematic;
    b.gravity = rigidbody.useGravity;
    b.drag = rigidbody.drag;
    b.angularDrag = rigidbody.angularDrag;
    const Transform& t = object.transform();
    // Mass 0 and the placeholder are temporary; RebuildBody at the end sets the real shape, mass
    // and flags and adds the body to the world.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &b.placeholder);
    info.m_startWorldTransform = Pose(t.position(), t.rotation());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyTag);
    // Linear and angular speeds below which Bullet may let the body fall asleep.
    b.body->setSleepingThresholds(0.05f, 0.05f);
    b.syncedVersion = t.version();
    I.bodies.push_back(std::move(owned));
    // Has to be in the map before the loop below, where FindBody decides which colliders now
    // belong to this body.
    I.bodyByObject[&object] = &b;
    rigidbody.physics = this;
    rigidbody.record = &b;

    // Colliders of this object and of descendants without a nearer body now move with it.
    std::vector<BodyRecord*> losers;
    for (Collider* c : object.GetComponentsInChildren<Collider>()) {
        ColliderRecord* r = c->record;
        // Passes over colliders that are not in this world and those that have a nearer body of
        // their own.
        if (!r || c->physics != this || I.FindBody(c->gameObject()) != &b) continue;
        // Taken out and added again because AddObject chooses the flags, group and mask by whether
        // the collider has a body.
        I.RemoveObject(*r);
        if (r->body) {
            std::erase(r->body->colliders, r);
            // A body that loses several colliders is listed once, so it is rebuilt once.
            if (std::find(losers.begin(), losers.end(), r->body) == losers.end()) losers.push_back(r->body);
        }
        r->body = &b;
        b.colliders.push_back(r);
        I.AddObject(*r);
    }
    for (BodyRecord* loser : losers) I.RebuildBody(*loser);
    I.RebuildBody(b);
}

void PhysicsWorld::Unregister(Rigidbody& rigidbody) {
    BodyRecord* b = rigidbody.record;
    if (!b || rigidbody.physics != this) return;
    Impl& I = *impl;
    I.RemoveBody(*b);
    // Done before the loop, so that FindBody climbs past this body to the next one up.
    I.bodyByObject.erase(b->object);
    rigidbody.physics = nullptr;
    rigidbody.record = nullptr;
    // Its colliders go to the next body up, or stay where they are as fixed colliders.
    std::vector<BodyRecord*> gainers;
    for (ColliderRecord* r : b->colliders) {
        // The object needs new flags if it becomes a fixed collider, so it leaves the world and
        // AddObject files it afresh.
        I.RemoveObject(*r);
        r->body = I.FindBody(r->collider->gameObject());
        if (r->body) {
            r->body->colliders.push_back(r);
            if (std::find(gainers.begin(), gainers.end(), r->body) == gainers.end())
                gainers.push_back(r->body);
        }
        I.Place(*r);
        I.AddObject(*r);
    }
    b->colliders.clear();
    for (BodyRecord* gainer : gainers) I.RebuildBody(*gainer);
    const size_t index = b->index;
    if (index + 1 != I.bodies.size()) {
        std::swap(I.bodies[index], I.bodies.back());
        I.bodies[index]->index = index;
    }
    // Frees the Bullet body and its compound; the child shapes live on in the collider records.
    I.bodies.pop_back();
}

// ---- body actions -------------------------------------------------------------------------

void PhysicsWorld::AddForce(Rigidbody& rigidbody, const glm::vec3& force, ForceMode mode) {
    BodyRecord* b = rigidbody.record;
    if (!b) return;
    // Takes in settings changed since the last sync, so the force meets the present mass and
    // kinematic flag.
    impl->ApplySettings(*b);
    if (b->kinematic) return;
    if (!Finite(force)) {
        Log::WarnOnce(
            "Rigidbody force " + rigidbody.gameObject().Path(),
            "Rigidbody on " + rigidbody.gameObject().Path() + ": a force that is not finite is ignored");
        return;
    }
    btRigidBody& body = *b->body;
    const btVector3 v = ToBt(force);
    // Bullet stores the inverse mass, where 0 stands for a body that cannot be pushed.
    const btScalar mass = body.getInvMass() > 0 ? 1.0f / body.getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            // Acts over the next fixed step only, since Bullet clears applied forces after it.
            body.applyCentralForce(v);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it: an acceleration of 3 on a
            // mass of 2 is applied as a force of 6.
            body.applyCentralForce(v * mass);
            break;
        case ForceMode::Impulse:
            // Changes the velocity at once by impulse over mass: 6 on a mass of 2 adds 3.
            body.applyCentralImpulse(v);
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + v);
            break;
    }
    // A sleeping body would not respond until something else woke it.
    body.activate(true);
}

void PhysicsWorld::AddTorque(Rigidbody& rigidbody, const glm::vec3& torque, ForceMode mode) {
    BodyRecord* b = rigidbody.record;
    if (!b) return;
    impl->ApplySettings(*b);
    if (b->kinematic) return;
    if (!Finite(torque)) {
        Log::WarnOnce(
            "Rigidbody torque " + rigidbody.gameObject().Path(),
            "Rigidbody on " + rigidbody.gameObject().Path() + ": a torque that is not finite is ignored");
        return;
    }
    btRigidBody& body = *b->body;
    const btVector3 v = ToBt(torque);
    // The world inertia tensor, for the modes that ignore mass.
    auto inertiaTimes = [&body](const btVector3& w) {
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // The inertia is three plain numbers only in the body's own frame, so w is turned into
        // that frame, scaled and turned back. The transpose of a rotation is its inverse.
        const btVector3 local = basis.transpose() * w;
        const btVector3 inertia = body.getLocalInertia();
        return basis * btVector3(local.x() * inertia.x(), local.y() * inertia.y(), local.z() * inertia.z());
    };
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(v);
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies torque by the inverse inertia, which leaves exactly v as the
            // angular acceleration.
            body.applyTorque(inertiaTimes(v));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(v);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + v);
            break;
    }
    body.activate(true);
}

glm::vec3 PhysicsWorld::Velocity(const Rigidbody& rigidbody, bool angular) const {
    const BodyRecord* b = rigidbody.record;
    if (!b) return glm::vec3(0.0f);
    return ToGlm(angular ? b->body->getAngularVelocity() : b->body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, const glm::vec3& value, bool angular) {
    BodyRecord* b = rigidbody.record;
    if (!b) return;
    // A body just switched to kinematic is recognised here, and the new velocity is then ignored.
    impl->ApplySettings(*b);
    if (b->kinematic || !Finite(value)) return;
    if (angular)
        b->body->setAngularVelocity(ToBt(value));
    else
        b->body->setLinearVelocity(ToBt(value));
    b->body->activate(true);
}

// False for a kinematic body and for one that is not in a world.
bool PhysicsWorld::IsSleeping(const Rigidbody& rigidbody) const {
    const BodyRecord* b = rigidbody.record;
    return b && !b->kinematic && !b->body->isActive();
}

void PhysicsWorld::WakeUp(Rigidbody& rigidbody) {
    if (BodyRecord* b = rigidbody.record; b && !b->kinematic) b->body->activate(true);
}

// Null for a collider that is out of the world or has no body.
Rigidbody* PhysicsWorld::BodyOf(const ColliderRecord* record) {
    return record && record->body ? record->body->rigidbody : nullptr;
}

}  // namespace engine
