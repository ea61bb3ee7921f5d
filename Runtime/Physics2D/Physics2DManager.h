// The engine's layer over the 2-D world: the fixed step with its pose write-back (parents first),
// interpolation and extrapolation between steps, the rigid-body lists, and the contact filter
// that decides by layer and component state which fixtures may collide.
#pragma once
#include <cstdint>

#include <sparsehash/dense_hash_set>

#include "Runtime/Core/Objects/ClassIDs.h"
#include <vector>
#include "Runtime/Physics2D/BodyList2D.h"
#include "Runtime/Physics2D/ColliderPair2D.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

class Collider2D;
class Rigidbody2D;

// What the rest of the engine reaches of the 2-D module through its slot.
class IPhysics2D {
public:
    virtual ~IPhysics2D() = default;
    virtual void FixedStep() = 0;
    virtual void InterpolatePoses() = 0;
};

class ContactFilter2D final : public p2ContactFilter {
public:
    bool ShouldCollide(p2Fixture* fixtureA, p2Fixture* fixtureB) override;
};

class Physics2DManager final : public IPhysics2D {
public:
    static constexpr int kDepthListCount = 64;

    Physics2DManager();
    ~Physics2DManager() override;
    Physics2DManager(const Physics2DManager&) = delete;
    Physics2DManager& operator=(const Physics2DManager&) = delete;

    void FixedStep() override;
    void InterpolatePoses() override;
    // The poses shown `elapsed` seconds after the last fixed step.
    void InterpolatePosesAt(float elapsed, float fixedDeltaTime);
    const BodyList2D& GetDepthList(int depth) const { return m_DepthLists[depth]; }

    void AddRigidbody(Rigidbody2D& body);
    void RemoveRigidbody(Rigidbody2D& body);

    bool IsIgnoredPair(const Collider2D* a, const Collider2D* b) const;
    void ForgetIgnoredPairs(const Collider2D& collider);

    // Off while physics writes transforms itself: colliders then keep their fixtures.
    void SetColliderTransformMessages(bool enable);
    bool IsTransformSyncEnabled() const { return m_TransformSync != 0; }

    void MarkColliderContacts(const Collider2D& collider, int state);
    void EraseColliderContacts(const Collider2D& collider);
    void EraseRigidbodyContacts(const Rigidbody2D& body);

private:
    void WriteBackPose(Rigidbody2D& body);

    google::dense_hash_set<ColliderPair2D, ColliderPairHash2D> m_IgnoredPairs;
    BodyList2D m_DepthLists[kDepthListCount];
    BodyList2D m_InterpolationList;
    std::vector<int> m_ColliderClasses;
    uint8_t m_TransformSync = 1;
    uint8_t m_ListsDirty = 1;
};
