// The base of every 3-D collider: owns at most one kit shape, held by the actor of the
// Rigidbody that owns it (on its object or up the parents) or by a static actor of its own, and
// keeps it in step with the object's activity, layer and transform.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace PhysicsKit {
class Actor;
class CcdSkeleton;
class Shape;
struct ShapeDesc;
}
class PhysicMaterial;
class Rigidbody;
class ScriptObject;
class Transform;
struct ContactRecord;
struct RaycastHit;

class Collider : public Component {
public:
    // The colliders' own re-pose bit, sent with position and rotation when a centre changes.
    static constexpr int kChangeRepose = int(0x80000000u);
    static constexpr float kCcdSizeFactor = 0.5f;

    explicit Collider(MemoryLabel label) : Component(label) {}
    ~Collider() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassCollider; }
    void SupportedMessagesDidChange(uint32_t mask) override;
    void Deactivate(int operation) override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Collider)

    virtual void SetEnabled(bool enabled);
    virtual bool SupportsMaterial() const { return true; }
    virtual void SetIsTrigger(bool trigger);
    virtual AABB GetBounds();
    virtual void CreateShape(Rigidbody* ignore) = 0;
    virtual void ScaleChanged() {}
    virtual void Cleanup();
    virtual void RecreateCollider();
    virtual bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out);
    virtual void TransformChanged(int mask);
    virtual void UpdateStaticPose();
    // Where the shape sits in the world: the transform's pose, or a kind's centre and turn on it.
    virtual void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation);
    virtual PhysicsKit::CcdSkeleton* CreateCCDSkeleton(float sizeFactor);

    bool GetEnabled() const { return m_Enabled != 0; }
    bool GetIsTrigger() const { return m_IsTrigger != 0; }
    PhysicMaterial* GetMaterial() const;
    void SetMaterial(PhysicMaterial* material);
    PhysicsKit::Shape* GetShape() const { return m_Shape; }
    Rigidbody* GetAttachedRigidbody() const;
    Vector3f ClosestPointOnBounds(const Vector3f& point, float& squaredDistance);
    bool Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, RaycastHit& hit);

    Rigidbody* FindOwnerRigidbody(Rigidbody* ignore);
    void CreateShapeIfActive();
    void CreateShapeIgnoring(Rigidbody* ignore);
    void RefreshBodyMass();
    void RefreshCCDSkeleton();
    void LayerChanged();

    // The managed Collision of a contact record for the side being delivered; null without the
    // managed class.
    static ScriptRef<ScriptObject> BuildScriptCollision(const ContactRecord& record);
    // The colliders' instance IDs, to find them again after calls that may log: a script told of
    // the line may destroy some of them.
    static std::vector<int> InstanceIDs(const std::vector<Collider*>& colliders);
    // Runs `make` on each collider of the list that is still alive at its turn.
    template <class Make>
    static void ForEachStillAlive(const std::vector<int>& ids, Make make);

protected:
    // Makes the shape from a kind's descriptor; sets `m_Shape` on success. A failure logs, and a
    // script told of the line may destroy this collider: the answer is whether it is still there.
    // `shapeMade` tells whether a shape was made at all, even one such a script took away again.
    bool CreateShapeFromDesc(PhysicsKit::ShapeDesc& desc, bool applyMaterial, Rigidbody* ignore,
                             bool* shapeMade = nullptr);
    uint16_t GetMaterialIndex() const;
    // The group of a static actor: 2 when the object's components want collision-stay messages,
    // else 1 when they want enter and exit, else 0.
    static uint16_t ActorGroupForMask(uint32_t mask);
    // The box between two corners, halved before it is summed: near the largest float the sum of
    // the corners overflowed and the centre was infinite.
    static AABB BoundsBetween(const Vector3f& min, const Vector3f& max);
    bool IsActiveAndEnabled();
    // The base part of TransformChanged: a parent change that gives the collider another owner.
    void RecreateOnOwnerChange(int mask);
    // Re-poses a shape held by a Rigidbody; answers whether it is held by one. A pose that is not
    // finite logs, and a script told of it may destroy this collider: callers watch for that.
    bool ReposeInOwner(int mask);
    // The same without touching the body's mass distribution.
    bool PoseShapeInOwner();
    // Gives the shape the kind's world size, then the body its mass (when asked) and the skeleton its
    // size. A size the kit refuses logs, and a script told of the line may destroy this collider or
    // take its shape: nothing of it is read after.
    void ResizeShape(bool refreshMass);
    // The kind's world size onto the shape, which exists.
    virtual void ApplyWorldSize() {}
    // The pose relative to the body's transform position and rotation (no scale).
    static bool RelativePose(const Vector3f& position, const Quaternionf& rotation, Transform& body, Matrix4x4f& out);

    PPtr<PhysicMaterial> m_Material;
    PhysicsKit::Shape* m_Shape = nullptr;
    uint8_t m_IsTrigger = 0;
    uint8_t m_Enabled = 1;
};

template <class Make>
void Collider::ForEachStillAlive(const std::vector<int>& ids, Make make) {
    for (int id : ids)
        if (auto* collider = dynamic_cast<Collider*>(Object::IDToPointer(id))) make(*collider);
}

// Whether the 3x4 part of the matrix and its last diagonal element are finite; logs otherwise.
bool IsFinitePose(const Matrix4x4f& matrix);
