/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * World setters convert their input into the parent's space and then use the local setters, which
 * end in MarkDirty. That flags the cached matrix of the whole subtree, and the next read rebuilds
 * it. Changing parent or sibling order moves the owning pointers held by the parent object or the
 * scene.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

Transform* Transform::parent() const { return owner->parentObject ? &owner->parentObject->trs : nullptr; }

size_t Transform::childCount() const { return owner->childObjects.size(); }

Transform* Transform::GetChild(size_t index) const {
    return index < owner->childObjects.size() ? &owner->childObjects[index]->trs : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    GameObject* newParentObject = newParent ? &newParent->gameObject() : nullptr;
    if (newParentObject == owner->parentObject) return;
    // Moving an object below itself or one of its descendants would close a ring, and every loop
    // that climbs parents would then run forever.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a loop

    // The world pose and active state depend on the old ancestors, so they are read before
    // detaching.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = owner->activeInHierarchy();

    std::unique_ptr<GameObject> self;
    // Read now because a detached object has no route to its scene.
    Scene* scene = owner->scene();
    if (owner->parentObject) {
        self = owner->parentObject->DetachChild(owner);
    } else if (scene) {
        self = scene->DetachRoot(owner);
    }
    if (!self) return;  // a detached object is owned by its creator; nothing to move

    if (newParentObject) {
        newParentObject->AttachChild(std::move(self));
    } else if (scene) {
        scene->AddRoot(std::move(self));
    }

    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. When the parent's axis
        // is almost zero the world value is kept, avoiding a division by zero.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    // Needed when the world pose is not kept: the local values are then unchanged, but the world
    // matrix has a new parent.
    MarkDirty();

    const bool nowActive = owner->activeInHierarchy();
    if (wasActive != nowActive && World::Current()) World::Current()->OnActiveChanged(*owner, nowActive);
}

// Gives -1 when the object has no parent and no scene.
int Transform::GetSiblingIndex() const {
    if (owner->parentObject) {
        const auto& siblings = owner->parentObject->childObjects;
        for (size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].get() == owner) return static_cast<int>(i);
        return -1;
    }
    Scene* scene = owner->scene();
    return scene ? scene->RootIndex(owner) : -1;
}

void Transform::SetSiblingIndex(int index) {
    if (World* world = World::Current()) world->MarkUpdateListStale();
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (owner->parentObject) {
        list = &owner->parentObject->childObjects;
    } else if (Scene* scene = owner->scene()) {
        list = &scene->rootObjects;
    }
    if (!list) return;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    // The object is taken out first, so the index refers to the shortened list. Moving A to 2 in
    // [A, B, C] inserts at the end of [B, C] and gives [B, C, A].
    auto self = std::move((*list)[current]);
    list->erase(list->begin() + current);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

glm::vec3 Transform::localEulerAngles() const { return QuatToEulerDegrees(localRot); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPos = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalised so that repeated multiplication does not let the quaternion drift from unit
    // length.
    localRot = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerDegreesToQuat(degrees));
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScl = s;
    MarkDirty();
}

// The fourth column of the matrix holds the translation.
glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Multiplies the local rotations with the topmost ancestor leftmost. Extracting the rotation from
// the world matrix instead would mix in scale.
glm::quat Transform::rotation() const {
    glm::quat q = localRot;
    for (const Transform* p = parent(); p; p = p->parent()) q = p->localRot * q;
    return q;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEulerDegrees(rotation()); }

// A per-axis product that ignores rotation between levels, so it is only approximate when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScl;
    for (const Transform* p = parent(); p; p = p->parent()) s *= p->localScl;
    return s;
}

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* par = parent();
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // world rotation.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerDegreesToQuat(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const glm::quat& q, bool selfSpace) {
    if (selfSpace)
        SetLocalRotation(localRot * q);
    else
        SetRotation(q * rotation());
}

void Transform::Translate(const glm::vec3& delta, bool selfSpace) {
    // In self space the delta is rotated but not scaled, so its length stays in world units.
    SetPosition(position() + (selfSpace ? rotation() * delta : delta));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // The limit is on squared length: a target closer than about 1e-6 units gives no usable
    // direction, and the rotation is left alone.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (std::fabs(glm::dot(glm::normalize(up), dir)) > 0.9999f) up = glm::vec3(0, 0, 1);
    // Left-handed basis: right = up x forward.
    const glm::vec3 right = glm::normalize(glm::cross(up, dir));
    // Already of unit length, since dir and right are perpendicular unit vectors. As matrix
    // columns the three vectors send local x to right, y to up and z to the target; with up on y
    // and dir on z, right is x, a proper rotation.
    const glm::vec3 trueUp = glm::cross(dir, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, dir)));
}

// Rebuilds only when dirty, first bringing the ancestors up to date through recursion. The result
// refers to the cache, so its contents change when a later call rebuilds it; copy it to keep a
// pose.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty) {
        // Applied right to left: scale, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) *
                          glm::scale(glm::mat4(1.0f), localScl);
        const Transform* par = parent();
        worldMatrix = par ? par->localToWorldMatrix() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    // Inverse of T*R*S applied per level keeps precision better than a general inverse.
    glm::vec3 local = p;
    std::vector<const Transform*> chain;
    // Collected from this object upward, then walked from the root down, undoing one level at a
    // time. With a root at x = 10 and scale 2 and a child at x = 1, world x = 14 becomes (14 - 10)
    // / 2 = 2, then 2 - 1 = 1.
    for (const Transform* t = this; t; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        local = glm::inverse(t->localRot) * (local - t->localPos);
        // A flattened axis has no inverse, so its coordinate becomes 0.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
        local = {safeDiv(local.x, t->localScl.x), safeDiv(local.y, t->localScl.y),
                 safeDiv(local.z, t->localScl.z)};
    }
    return local;
}

// Uses rotation alone, so the length is kept; TransformVector also applies scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // A w of 0 cancels the translation.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    // Subtracting the mapped origin removes the translation and leaves the inverse rotation and
    // scale.
    return InverseTransformPoint(v) - InverseTransformPoint(glm::vec3(0.0f));
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on the
// climb to detect loops.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

// Also rises when an ancestor changes. One edit can raise it several times, so compare for a
// difference rather than counting steps.
uint64_t Transform::version() const { return changeCount; }

void Transform::MarkDirty() {
    worldDirty = true;
    ++changeCount;
    // Does not stop at children that are already dirty, because their change counts must rise too.
    // The cost grows with the size of the subtree.
    for (const auto& child : owner->childObjects) child->trs.MarkDirty();
}

// The scene's Euler convention is the maths module's (z, then x, then y).
glm::quat EulerDegreesToQuat(const glm::vec3& degrees) { return EulerToQuat(degrees); }

glm::vec3 QuatToEulerDegrees(const glm::quat& q) { return QuatToEuler(q); }

}  // namespace engine
