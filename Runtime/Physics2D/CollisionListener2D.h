// Collects the 2-D world's contacts while it steps, one record per pair of colliders, and after
// the step sends the collision and trigger messages for them.
#pragma once
#include <cstdint>
#include <vector>

#include <sparsehash/dense_hash_map>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Physics2D/ColliderPair2D.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

class Collider2D;
class Rigidbody2D;
class ScriptObject;

struct ContactRecord2D {
    enum State : int32_t { kDead = 0, kEntered = 1, kExited = 2, kStaying = 3, kExitPending = 4 };

    Rigidbody2D* rigidbodyA = nullptr;
    Rigidbody2D* rigidbodyB = nullptr;
    Collider2D* colliderA = nullptr;
    Collider2D* colliderB = nullptr;
    int32_t pointCount = 0;
    int32_t contactCount = 0;
    Vector2f normal;
    Vector2f points[2];
    float separations[2] = {0.0f, 0.0f};
    Vector2f relativeVelocity;
    int32_t state = kDead;
    uint8_t receiverIsA = 0;
    uint8_t isTrigger = 0;
    uint8_t enterReported = 0;
};

class CollisionListener2D final : public p2ContactListener {
public:
    CollisionListener2D();

    void BeginContact(p2Contact* contact) override;
    void EndContact(p2Contact* contact) override;
    void PreSolve(p2Contact* contact, const p2Manifold* oldManifold) override;

    void MarkColliderContacts(const Collider2D& collider, int state);
    void EraseColliderContacts(const Collider2D& collider);
    void EraseRigidbodyContacts(const Rigidbody2D& body);
    // Sends the messages of the step; called after the poses were written back.
    void Dispatch();
    // Forgets every pair: the world whose contacts they were is gone.
    void Clear();

    size_t GetRecordCount() const { return m_Contacts.size(); }
    const ContactRecord2D* FindRecord(Collider2D* a, Collider2D* b) const;

private:
    using ContactTable = google::dense_hash_map<ColliderPair2D, ContactRecord2D, ColliderPairHash2D>;
    ContactTable::iterator FindRecord(const p2Contact& contact);
    void Queue(const ContactRecord2D& record);
    // The state as queued picks the message: a handler of an earlier record may have zeroed it since.
    void SendMessages(ContactRecord2D& record, int state);

    ContactTable m_Contacts;
    std::vector<ContactRecord2D> m_Queue;
    std::vector<int32_t> m_QueuedStates;
    // Exits of pairs whose collider went on under another rigid body, sent first at the next dispatch.
    std::vector<ContactRecord2D> m_Moved;
};

// The managed Collision2D a receiver of the record sees: the other side's body and collider,
// the contact points with the normal toward the receiver, and its velocity relative to the other.
ScriptRef<ScriptObject> MakeCollision2D(const ContactRecord2D& record);
