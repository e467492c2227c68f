#pragma once
// Position, rotation and scale of a game object relative to its parent.
// World space is left-handed with y up: local +z is forward, +y up, +x right.
// Euler angles are degrees, applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;
    size_t childCount() const;
    Transform* GetChild(size_t index) const;

    // Re-parents; with keepWorldPose the world pose stays where it is.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Local pose.
    const glm::vec3& localPosition() const { return localPos; }
    const glm::quat& localRotation() const { return localRot; }
    const glm::vec3& localScale() const { return localScl; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s);

    // World pose.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    // Turns in own space (local = local * q) or in world space.
    void Rotate(const glm::quat& q, bool selfSpace = true);
    void Translate(const glm::vec3& delta, bool selfSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;         // rotation only
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 TransformVector(const glm::vec3& v) const;            // rotation and scale
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    bool IsChildOf(const Transform* other) const;

    // Bumped on every change of this transform or an ancestor; lets caches (physics) skip work.
    uint64_t version() const;

private:
    void MarkDirty();
    GameObject* owner;
    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
    mutable glm::mat4 worldMatrix{1.0f};
    mutable bool worldDirty = true;
    uint64_t changeCount = 0;
};

// Euler (degrees, z then x then y) to and from a rotation: q = qY * qX * qZ.
glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEulerDegrees(const glm::quat& q);

}  // namespace engine
