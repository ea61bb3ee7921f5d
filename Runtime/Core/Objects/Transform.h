// Places a game object in the scene and links game objects into a tree. Local values are
// stored; world values are computed by walking up the parents, with only the local-to-world
// matrix cached. Main thread only.
#pragma once
#include <cstdint>
#include <cstring>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"

struct MessageIdentifier;
struct MessageData;

enum TransformScaleKind : uint8_t {
    kNoScaleTransform = 0,
    kScaleUniform = 1,
    kScaleNonUniform = 2,
    kScaleMirrored = 4,
};

enum TransformChangeMask : int {
    kChangePosition = 0x01,
    kChangeRotation = 0x02,
    kChangeScale = 0x08,
    kChangeHierarchy = 0x20,
    kChangeByRectTransform = 0x40,
};

enum SetParentOptions {
    kWorldPositionStays = 0x01,
    kDisableTransformMessage = 0x08,
};

class Transform : public Component {
public:
    using TransformList = dynamic_array<CachedRef<Transform>>;

    // Inline: a load's factory builds each transform in its pool's block. The matrix cache is
    // written whole before it is first read: it starts out not valid.
    explicit Transform(MemoryLabel label)
        : Component(label),
          m_Children(kMemDynamicArray),
          m_LocalPosition(0.0f, 0.0f, 0.0f),
          m_LocalScale(0.0f, 0.0f, 0.0f),
          m_CachedTransformMatrix(Matrix4x4f::Unset()) {}

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassTransform; }
    uint32_t GetSupportedMessages() override;
    // A transform's bits of the mask, given whether its game object handles the transform-changed
    // message (the game object's own mask computation knows that as it goes).
    static uint32_t SupportedMessagesFor(bool gameObjectHandlesTransformChanged) {
        return gameObjectHandlesTransformChanged ? uint32_t(kTransformChangedMessage) : 0u;
    }
    void SupportedMessagesDidChange(uint32_t mask) override;

    // Hierarchy.
    Transform* GetParent() { return m_Father.Get(); }
    int GetChildrenCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) { return m_Children[static_cast<size_t>(index)].Get(); }
    TransformList& GetChildrenInternal() { return m_Children; }
    void SetParentInternal(Transform* parent) { m_Father = parent; }
    CachedRef<Transform>& GetFatherInternal() { return m_Father; }
    bool SetParent(Transform* parent, int options = kWorldPositionStays);
    void RemoveFromParent();
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex();
    Transform& GetRoot();
    int GetDepth();
    bool IsChildOf(Transform& other);
    Transform* FindByPath(const char* path);
    static Transform* FindActiveTransformByPath(const char* path);
    void BroadcastMessageToHierarchy(const MessageIdentifier& message, MessageData& data);
    void SendTransformChanged(int mask);
    void MarkChangedRecursively();

    // Open while an awakening of one mode finishes the transforms of a subtree: an activation's,
    // children first, or a clone's, in the clones' order. A transform it finishes marks and tells
    // itself and its descendants as any finishing does, but passes over the subtree of a
    // descendant finished before it in the same activation, and over a transform this scope has
    // marked and told already, as a clone's ancestor finished first marks and tells it: the
    // awakening of a chain costs a step a level, not a walk a level.
    class ActivationScope {
    public:
        explicit ActivationScope(int awakeMode = kAwakeFromActivation);
        ~ActivationScope();
        ActivationScope(const ActivationScope&) = delete;
        ActivationScope& operator=(const ActivationScope&) = delete;

    private:
        friend class Transform;
        struct Finished {
            Transform* transform;
            int instanceID;
        };
        ActivationScope* m_Outer;
        int m_AwakeMode;
        uint32_t m_Pass;
        dynamic_array<Finished> m_Finished;
        uint64_t m_DestroyedAtStart;
    };

    // Local values.
    const Quaternionf& GetLocalRotation() const { return m_LocalRotation; }
    const Vector3f& GetLocalPosition() const { return m_LocalPosition; }
    const Vector3f& GetLocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vector3f& position);
    // Sends the given change mask in place of the plain position change.
    void SetLocalPositionWithMask(const Vector3f& position, int changeMask);
    void SetLocalRotation(const Quaternionf& rotation);
    void SetLocalScale(const Vector3f& scale);
    void SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    // Animated writes from worker jobs store the value only; the writer notifies on the main thread.
    void SetLocalPositionSilently(const Vector3f& position) { m_LocalPosition = position; }
    void SetLocalRotationSilently(const Quaternionf& rotation) { m_LocalRotation = rotation; }
    void SetLocalScaleSilently(const Vector3f& scale) {
        m_LocalScale = scale;
        RecalculateTransformType();
    }
    bool GetHasChanged() const { return m_HasChanged; }
    // Whether a component of its game object takes the transform-changed message.
    bool SupportsTransformChangedMessage() const { return m_SupportsTransformChanged; }
    void SetHasChanged(bool changed) { m_HasChanged = changed; }
    int GetOwnScaleKind() const { return m_InternalTransformType; }
    bool IsMatrixCacheValid() const { return m_CachedTransformMatrixValid; }

    // World values (spatial maths). Inline: a root's position is its local one.
    Vector3f GetPosition() { return m_Father.IsNull() ? m_LocalPosition : GetPositionUnderParents(); }
    void SetPosition(const Vector3f& position);
    Quaternionf GetRotation();
    void SetRotation(const Quaternionf& rotation);
    void SetRotationUnchecked(const Quaternionf& rotation);
    void SetLocalEulerAngles(const Vector3f& degrees);
    Vector3f GetLocalEulerAngles();
    void SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionAndRotationSilently(const Vector3f& position, const Quaternionf& rotation);
    void SetPositionSilently(const Vector3f& position);
    void SetRotationSilently(const Quaternionf& rotation);
    void MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint);
    Vector3f CalculatePositionForLocalPointAt(const Vector3f& target, const Vector3f& localPoint);
    Vector3f GetLossyScale();
    Matrix3x3f GetWorldRotationAndScale();
    void SetWorldRotationAndScale(const Matrix3x3f& worldRotationAndScale);
    Vector3f TransformPoint(const Vector3f& point);
    Vector3f InverseTransformPoint(const Vector3f& point);
    Vector3f TransformDirection(const Vector3f& direction);
    Vector3f InverseTransformDirection(const Vector3f& direction);
    void RotateAroundLocal(const Vector3f& unitAxis, float radians);
    void RotateAroundLocalSafe(const Vector3f& axis, float radians);
    void RotateAround(const Vector3f& worldAxis, float radians);
    void GetPositionAndRotation(Vector3f& position, Quaternionf& rotation);
    int GetPositionAndRotationWithTransformType(Vector3f& position, Quaternionf& rotation);
    int GetLocalToWorldMatrixAndType(Matrix4x4f& matrix);
    Matrix4x4f GetLocalToWorldMatrix();
    Matrix4x4f GetWorldToLocalMatrix();
    Matrix4x4f GetLocalToWorldMatrixNoScale();
    Matrix4x4f GetWorldToLocalMatrixNoScale();
    int SplitWorldMatrix(Matrix4x4f& world, Matrix4x4f& scale, float& uniformScale);
    int GetWorldScaleMatrix(Matrix4x4f& scale);

    static int ComputeScaleKind(const Vector3f& scale);
    static int CombineScaleKinds(int parent, int child);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Transform)

private:
    // FinishLoad for any mode and link.
    void FinishLoadInFull(int awakeMode);
    // FinishLoadInFull's marks and notice while an activation scope of the mode is open.
    void FinishActivation(ActivationScope& scope);
    // Whether a finishing in the scope passes over this transform and what lies below it.
    bool PassedOverIn(const ActivationScope& scope) const { return m_FinishedInActivation || m_ToldInPass == scope.m_Pass; }
    Vector3f GetPositionUnderParents();
    // Inline: a load sets it for each transform. A unit scale, as most transforms have, needs none
    // of the tolerance tests: its bits are three times those of 1.0f (no other float equals 1).
    void RecalculateTransformType() {
        static_assert(sizeof(Vector3f) == 12, "the scale is three floats");
        uint64_t xy;
        uint32_t z;
        std::memcpy(&xy, &m_LocalScale.x, sizeof(xy));
        std::memcpy(&z, &m_LocalScale.z, sizeof(z));
        const bool unitScale = xy == 0x3F8000003F800000ull && z == 0x3F800000u;
        m_InternalTransformType = unitScale ? uint8_t(kNoScaleTransform) : static_cast<uint8_t>(ComputeScaleKind(m_LocalScale));
    }
    Matrix4x4f LocalMatrix() const;
    // The inverse of LocalMatrix; a scale axis too near 0 to invert gives 0.
    Matrix4x4f LocalInverseMatrix() const;
    // The point in this transform's space, given in its parent's.
    Vector3f InverseLocalPoint(const Vector3f& point) const;
    void StoreWorldPosition(const Vector3f& position);
    void StoreWorldRotation(const Quaternionf& rotation, bool normalise);
    bool RemoveChildEntry(Transform* child);
    // One step of SendTransformChanged on this transform alone. A hierarchy change re-checks the
    // game object's activation when asked to; true when that re-check covered all below.
    bool NotifyChanged(int mask, bool recheckActivation);
    // Starts a walk down from this transform; the child at `index` when it is a loaded transform
    // the walk has not visited yet.
    uint32_t StartWalk();
    Transform* UnvisitedChild(size_t index, uint32_t walk);
    void SendToDescendants(int mask, bool recheckActivation);
    void SendToChildrenInWalk(int mask, bool recheckActivation, uint32_t walk);
    void MarkDescendantsChanged();
    void MarkChildrenInWalk(uint32_t walk);
    template <class Visit>
    void VisitDescendantsInWalk(uint32_t walk, Visit visit);
    int CombinedScaleKindToRoot();

    // What a load's checks and its finishing step read comes first, beside the owner link, so
    // that each pass over the transforms touches as few of their lines as it can: the links and
    // flags, then the local values, the matrix cache last.
    CachedRef<Transform> m_Father;
    TransformList m_Children;
    uint8_t m_CachedTransformType = 0;
    bool m_CachedTransformMatrixValid = false;
    bool m_HasChanged = false;
    uint8_t m_InternalTransformType = 0;
    bool m_SupportsTransformChanged = false;
    // Finished by the activation scope open now.
    bool m_FinishedInActivation = false;
    // The pass of the last activation scope that marked and told this transform.
    uint32_t m_ToldInPass = 0;
    // The last walk down the hierarchy that reached this transform.
    uint32_t m_VisitedInWalk = 0;
    // Position, rotation and scale stay end to end: the check reads them as one span.
    Vector3f m_LocalPosition;
    Quaternionf m_LocalRotation;
    Vector3f m_LocalScale;
    Matrix4x4f m_CachedTransformMatrix;
};

inline Transform* GameObject::GetTransformPtr() {
    return static_cast<Transform*>(QueryComponentExactClassID(kClassTransform));
}

// The canvas UI's re-parent hooks for a RectTransform on the same game object: before a re-parent
// it fills the zeroed 16-byte scratch record with its own state; after a re-parent that keeps the
// world placement it gets the same record back. Installed by the canvas module.
struct RectTransformReparentHooks {
    void (*beforeReparent)(Component& rectTransform, const Vector3f& worldPosition, uint8_t scratch[16]);
    void (*afterReparent)(Component& rectTransform, const Vector3f& worldPosition, const uint8_t scratch[16]);
};
void SetRectTransformReparentHooks(const RectTransformReparentHooks* hooks);

// A file's parent links may loop until each transform's check has run: a component attached before
// then, whose finishing step may walk up them, first has the loop above `transform` cut, as the
// check of the loop's first transform on the way up would cut it.
void CutParentCycleAbove(Transform& transform);

// Normalises a rotation; below length 1e-5 the result is the identity.
Quaternionf NormalizeRotationGuarded(const Quaternionf& rotation);
