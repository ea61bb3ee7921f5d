/*
 * Turns the library's contact callbacks into enter, stay and exit messages for scripts. During a
 * step, BeginContact, PreSolve and EndContact only update one record per collider pair in
 * m_Contacts; nothing is sent then. Dispatch later copies what is due into m_Queue, moves the
 * table on to its next state and then sends, so handlers run while the table is not being walked.
 * Exits of pairs that changed rigid body wait in m_Moved. The Mark and Erase methods adjust all
 * these stores when a collider or body changes or goes.
 */
#include "Runtime/Physics2D/CollisionListener2D.h"

#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

// The pointer was set as user data in CreateFixtures; a fixture made otherwise may carry null,
// which callers test for.
Collider2D* ColliderOf(const p2Fixture* fixture) { return static_cast<Collider2D*>(fixture->GetUserData()); }

bool IsLiveAndEnabled(Collider2D* collider) {
    GameObject* gameObject = collider->GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() && collider->GetEnabled();
}

p2Vec2 VelocityAt(const p2Body& body, const p2Vec2& point) {
    // Linear velocity plus the part due to spin: a body turning at 2 radians per second moves a
    // point 3 units to the right of its centre at (0, 6).
    return body.GetLinearVelocity() + p2Cross(body.GetAngularVelocity(), point - body.GetWorldCenter());
}

bool BothAsleep(const ContactRecord2D& record) {
    // A side without a rigid body counts as not asleep, so a sleeping body that rests on a ground
    // collider still gets its stays.
    if (record.rigidbodyA == nullptr || record.rigidbodyB == nullptr) return false;
    const p2Body* a = record.rigidbodyA->GetBody();
    const p2Body* b = record.rigidbodyB->GetBody();
    return a != nullptr && b != nullptr && !a->IsAwake() && !b->IsAwake();
}

bool ChangeStopsCallbacks() {
    const Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    return settings != nullptr && settings->GetChangeStopsCallbacks();
}

void Send(Component* receiver, const MessageIdentifier& message, MessageData& data) {
    if (receiver != nullptr && receiver->GetGameObjectPtr() != nullptr) receiver->GetGameObject().SendMessage(message, data);
}

}}  // namespace ::ORVEX_FILE_ID

CollisionListener2D::CollisionListener2D() {
    // The hash table needs both reserved keys before its first use, and a real pair must never
    // equal either.
    m_Contacts.set_empty_key(EmptyColliderPair2D());
    m_Contacts.set_deleted_key(DeletedColliderPair2D());
}

const ContactRecord2D* CollisionListener2D::FindRecord(Collider2D* a, Collider2D* b) const {
    auto found = m_Contacts.find(MakeColliderPair2D(a, b));
    return found == m_Contacts.end() ? nullptr : &found->second;
}

void CollisionListener2D::BeginContact(p2Contact* contact) {
    using namespace ORVEX_FILE_ID;
    p2Fixture* fixtureA = contact->GetFixtureA();
    p2Fixture* fixtureB = contact->GetFixtureB();
    Collider2D* colliderA = ColliderOf(fixtureA);
    Collider2D* colliderB = ColliderOf(fixtureB);
    if (colliderA == nullptr || colliderB == nullptr) return;
    // The index operator adds an empty record for a new pair, so the tests below also run on
    // default values.
    ContactRecord2D& record = m_Contacts[MakeColliderPair2D(colliderA, colliderB)];
    if (record.state == ContactRecord2D::kEntered || record.state == ContactRecord2D::kStaying) {
        // Colliders with several fixtures can touch at several contacts. The second one raises the
        // count to 2 and causes no second enter.
        ++record.contactCount;
        return;
    }
    // A pair that comes back as the other kind (a clip turned a collider's trigger flag while its
    // fixtures were rebuilt) is a new pair: resumed, it went on as stays of a kind that never entered.
    const uint8_t isTrigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    // So is a pair whose collider went on under another rigid body: its object had never entered,
    // and the old one's would never leave.
    const bool sameBodies = record.colliderA != nullptr && record.colliderA->GetAttachedRigidbody() == record.rigidbodyA &&
                            record.colliderB->GetAttachedRigidbody() == record.rigidbodyB;
    // A pair whose contacts a change between steps dropped (a body turned kinematic or dynamic)
    // and that touches again before its exit went out never came apart: it goes on as stays.
    const bool exitDue = record.state == ContactRecord2D::kExitPending || record.state == ContactRecord2D::kExited;
    const bool resumes = exitDue && record.isTrigger == isTrigger && sameBodies;
    // The table has one slot per pair and the new pair needs it, so the old record moves aside to
    // send its exit to the old rigid body. If its enter was never sent, no exit is owed.
    if (exitDue && !sameBodies && record.enterReported != 0) {
        m_Moved.push_back(record);
        m_Moved.back().state = ContactRecord2D::kExited;
    }
    // Must be read before the record is reset on the next line.
    const uint8_t enterReported = resumes ? record.enterReported : 0;
    record = ContactRecord2D();
    // Sides A and B follow the contact's fixtures and not the key's order; the normal and relative
    // velocity depend on that.
    record.rigidbodyA = colliderA->GetAttachedRigidbody();
    record.rigidbodyB = colliderB->GetAttachedRigidbody();
    record.colliderA = colliderA;
    record.colliderB = colliderB;
    record.contactCount = 1;
    record.isTrigger = isTrigger;
    // A resumed pair goes straight to staying and keeps its reported flag, so its listeners see no
    // exit and no second enter.
    record.state = resumes ? ContactRecord2D::kStaying : ContactRecord2D::kEntered;
    record.enterReported = enterReported;
}

CollisionListener2D::ContactTable::iterator CollisionListener2D::FindRecord(const p2Contact& contact) {
    Collider2D* colliderA = ORVEX_FILE_ID::ColliderOf(contact.GetFixtureA());
    Collider2D* colliderB = ORVEX_FILE_ID::ColliderOf(contact.GetFixtureB());
    // The end iterator stands for both an unknown pair and a fixture without a collider.
    if (colliderA == nullptr || colliderB == nullptr) return m_Contacts.end();
    return m_Contacts.find(MakeColliderPair2D(colliderA, colliderB));
}

void CollisionListener2D::EndContact(p2Contact* contact) {
    using namespace ORVEX_FILE_ID;
    auto found = FindRecord(*contact);
    if (found == m_Contacts.end()) return;
    ContactRecord2D& record = found->second;
    // The pair parts only with its last contact: from 2 the count drops to 1 and nothing else
    // happens.
    if (--record.contactCount > 0) return;
    // Four outcomes: a collider that is inactive or disabled ends the pair without an exit; a mark
    // set before the fixtures were destroyed is left alone; a pair that touched and parted before
    // its enter was sent vanishes silently; otherwise the exit waits for Dispatch.
    if (!IsLiveAndEnabled(record.colliderA) || !IsLiveAndEnabled(record.colliderB))
        record.state = ContactRecord2D::kDead;
    else if (record.state == ContactRecord2D::kDead || record.state == ContactRecord2D::kExitPending)
        return;
    else if (record.enterReported == 0)
        m_Contacts.erase(found);
    else
        record.state = ContactRecord2D::kExited;
}

// Runs before the solver changes velocities, so the record holds the speed of the approach and not
// that of the rebound. With several contacts in a pair, the last one to arrive here overwrites the
// others.
void CollisionListener2D::PreSolve(p2Contact* contact, const p2Manifold*) {
    using namespace ORVEX_FILE_ID;
    auto found = FindRecord(*contact);
    if (found == m_Contacts.end()) return;
    ContactRecord2D& record = found->second;
    if (record.state != ContactRecord2D::kEntered && record.state != ContactRecord2D::kStaying &&
        record.state != ContactRecord2D::kExitPending)
        return;
    record.pointCount = contact->GetManifold()->pointCount;
    p2WorldManifold world;
    contact->GetWorldManifold(&world);
    record.normal = Vector2f(world.normal.x, world.normal.y);
    for (int i = 0; i < 2; ++i) {
        record.points[i] = Vector2f(world.points[i].x, world.points[i].y);
        record.separations[i] = world.separations[i];
    }
    // The first contact point stands for the whole contact. The result is B's velocity minus A's:
    // A moving at (1, 0) into a resting B gives (-1, 0).
    const p2Vec2 point = world.points[0];
    const p2Vec2 relative = VelocityAt(*contact->GetFixtureB()->GetBody(), point) -
                            VelocityAt(*contact->GetFixtureA()->GetBody(), point);
    record.relativeVelocity = Vector2f(relative.x, relative.y);
}

// Sets the state of the collider's live records; a dead record stays dead, so a later mark cannot
// revive it. Queued copies become dead whatever the state asked for, which is how stopped() in
// SendMessages learns of a change made by a handler.
void CollisionListener2D::MarkColliderContacts(const Collider2D& collider, int state) {
    for (auto& [pair, record] : m_Contacts)
        if (pair.Contains(&collider) && record.state != ContactRecord2D::kDead) record.state = state;
    for (ContactRecord2D& record : m_Queue)
        if (record.colliderA == &collider || record.colliderB == &collider) record.state = ContactRecord2D::kDead;
    // Records in m_Moved are exits already owed to a former rigid body, so a rebuild that keeps
    // contacts leaves them to be sent.
    if (state != ContactRecord2D::kDead) return;
    for (ContactRecord2D& record : m_Moved)
        if (record.colliderA == &collider || record.colliderB == &collider) record.state = ContactRecord2D::kDead;
}

void CollisionListener2D::EraseColliderContacts(const Collider2D& collider) {
    // Erasing inside the loop relies on the table keeping the iterator valid, as it marks the slot
    // with the deleted key instead of moving entries.
    for (auto it = m_Contacts.begin(); it != m_Contacts.end(); ++it)
        if (it->first.Contains(&collider)) m_Contacts.erase(it);
    // These records are marked and not removed, because Dispatch may be walking m_Queue by index
    // while a handler leads here.
    for (std::vector<ContactRecord2D>* records : {&m_Queue, &m_Moved})
        for (ContactRecord2D& record : *records)
            if (record.colliderA == &collider || record.colliderB == &collider) record.state = ContactRecord2D::kDead;
}

void CollisionListener2D::EraseRigidbodyContacts(const Rigidbody2D& body) {
    // The key names colliders, so the match is on the rigid bodies stored when the pair began,
    // even if a collider has since moved to another.
    for (auto it = m_Contacts.begin(); it != m_Contacts.end(); ++it)
        if (it->second.rigidbodyA == &body || it->second.rigidbodyB == &body) m_Contacts.erase(it);
    for (std::vector<ContactRecord2D>* records : {&m_Queue, &m_Moved})
        for (ContactRecord2D& record : *records)
            if (record.rigidbodyA == &body || record.rigidbodyB == &body) record.state = ContactRecord2D::kDead;
}

void CollisionListener2D::Dispatch() {
    using namespace ORVEX_FILE_ID;
    // Moved exits are queued first, so a script hears the exit from the old body before the enter
    // on the new one.
    for (const ContactRecord2D& moved : m_Moved)
        if (moved.state != ContactRecord2D::kDead) Queue(moved);
    m_Moved.clear();
    for (auto it = m_Contacts.begin(); it != m_Contacts.end(); ++it) {
        ContactRecord2D& record = it->second;
        switch (record.state) {
            case ContactRecord2D::kDead: m_Contacts.erase(it); break;
            // No contact has resumed a pending exit by now, so it becomes a real one. The state is
            // set before queuing because the queued copy picks the message from it.
            case ContactRecord2D::kExitPending:
            case ContactRecord2D::kExited:
                // A pair whose enter was never sent gets no exit either.
                record.state = ContactRecord2D::kExited;
                if (record.enterReported != 0) Queue(record);
                m_Contacts.erase(it);
                break;
            default: {
                // Set as the enter is queued; from here on the pair is owed an exit.
                record.enterReported = 1;
                // A pair at rest with both bodies asleep sends no stays, but its record remains
                // and stays resume once either wakes. An enter is sent even if both sleep.
                const bool sleeping = record.state == ContactRecord2D::kStaying && BothAsleep(record);
                if (!sleeping) Queue(record);
                // Changed after queuing, so the copy still says entered this time while the table
                // says staying for the next Dispatch.
                record.state = ContactRecord2D::kStaying;
            }
        }
    }
    // A handler may change the contacts: the queue is walked by index and emptied at the end.
    for (size_t i = 0; i < m_Queue.size(); ++i) SendMessages(m_Queue[i], m_QueuedStates[i]);
    m_Queue.clear();
    m_QueuedStates.clear();
}

// The state is stored twice: a handler may mark the queued record as dead, while the message kind
// must remain what it was when queued.
void CollisionListener2D::Queue(const ContactRecord2D& record) {
    m_Queue.push_back(record);
    m_QueuedStates.push_back(record.state);
}

// Forgets everything without sending exits.
void CollisionListener2D::Clear() {
    m_Contacts.clear();
    m_Queue.clear();
    m_QueuedStates.clear();
    m_Moved.clear();
}

void CollisionListener2D::SendMessages(ContactRecord2D& record, int state) {
    using namespace ORVEX_FILE_ID;
    // A collider on its rigid body's own object would get every message twice.
    const auto ownObject = [](Rigidbody2D* body, Collider2D* collider) {
        return body != nullptr && body->GetGameObjectPtr() == collider->GetGameObjectPtr();
    };
    // A message to a game object reaches its components, so the collider's own send is dropped
    // when the rigid body sits on the same object.
    Collider2D* receiverA = ownObject(record.rigidbodyA, record.colliderA) ? nullptr : record.colliderA;
    Collider2D* receiverB = ownObject(record.rigidbodyB, record.colliderB) ? nullptr : record.colliderB;
    const bool stops = ChangeStopsCallbacks();
    const auto stopped = [&] {
        // Tested after each send, since the handler just run may have changed the colliders.
        // Without the setting the remaining receivers still get their messages.
        return stops && (record.state == ContactRecord2D::kDead || record.state == ContactRecord2D::kExitPending);
    };
    if (record.isTrigger) {
        // Chosen from the queued state and not from record.state, which a handler may have marked
        // since.
        const MessageIdentifier& message = state == ContactRecord2D::kEntered  ? kMsgOnTriggerEnter2D
                                           : state == ContactRecord2D::kExited ? kMsgOnTriggerExit2D
                                                                               : kMsgOnTriggerStay2D;
        // Each side is told of the other: A's receivers get collider B, and B's get collider A.
        MessageData otherB = MessageData::ObjectArgument(kClassCollider2D, record.colliderB);
        MessageData otherA = MessageData::ObjectArgument(kClassCollider2D, record.colliderA);
        Send(record.rigidbodyA, message, otherB);
        if (stopped()) return;
        Send(receiverA, message, otherB);
        if (stopped()) return;
        Send(record.rigidbodyB, message, otherA);
        if (stopped()) return;
        Send(receiverB, message, otherA);
        return;
    }
    const MessageIdentifier& message = state == ContactRecord2D::kEntered  ? kMsgOnCollisionEnter2D
                                       : state == ContactRecord2D::kExited ? kMsgOnCollisionExit2D
                                                                           : kMsgOnCollisionStay2D;
    // Each receiver gets its own collision object, built from that side's view, so one script's
    // changes to it do not reach the next.
    const auto sendCollision = [&](Component* receiver) {
        if (receiver == nullptr) return;
        ScriptRef<ScriptObject> collision = MakeCollision2D(record);
        MessageData data = MessageData::ObjectArgument(MessageIdentifier::kCollision2D, nullptr);
        // This is the address of the queued record, which is gone once Dispatch empties the queue.
        data.data = reinterpret_cast<intptr_t>(&record);
        data.scriptingObject = collision.Object();
        Send(receiver, message, data);
    };
    // Must be set before the sends to A's side, as MakeCollision2D reads it to decide which side
    // is the other one; it is turned over before B's.
    record.receiverIsA = 1;
    sendCollision(record.rigidbodyA);
    if (stopped()) return;
    sendCollision(receiverA);
    if (stopped()) return;
    record.receiverIsA = 0;
    sendCollision(record.rigidbodyB);
    if (stopped()) return;
    sendCollision(receiverB);
}

ScriptRef<ScriptObject> MakeCollision2D(const ContactRecord2D& record) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* collisionClass = GetCommonScriptingClasses().Class(kCommonCollision2D);
    ScriptClass* pointClass = GetCommonScriptingClasses().Class(kCommonContactPoint2D);
    // A null result is not an error for sendCollision: the message still goes out, with no
    // collision object.
    if (collisionClass == nullptr || pointClass == nullptr) return nullptr;
    const std::vector<const ScriptField*> fields = InstanceFields(*collisionClass);
    const std::vector<const ScriptField*> pointFields = InstanceFields(*pointClass);
    // Without the managed fields there is nothing to fill.
    if (fields.size() < 4 || pointFields.size() < 4) return nullptr;
    ScriptRef<ScriptObject> collision = CreateScriptingObject(collisionClass);
    if (!collision) return nullptr;
    const bool toA = record.receiverIsA != 0;
    Rigidbody2D* otherBody = toA ? record.rigidbodyB : record.rigidbodyA;
    Collider2D* otherCollider = toA ? record.colliderB : record.colliderA;
    Collider2D* ownCollider = toA ? record.colliderA : record.colliderB;
    // The library's normal points from A to B and the velocity is B's minus A's. The sign turns
    // both to the receiver's view: the normal points towards it, and the velocity is its own minus
    // the other's. For A moving at (1, 0) into a resting B, A reads (1, 0) and B reads (-1, 0).
    const float sign = toA ? -1.0f : 1.0f;
    // The length is the point count of the last PreSolve, and the loop stops at 2 because the
    // record stores two points.
    ScriptRef<ScriptArray> contacts = CreateScriptingArray(pointClass, record.pointCount);
    if (contacts) {
        for (int32_t i = 0; i < record.pointCount && i < 2; ++i) {
            void* element = ScriptingArrayElementAddress(contacts.Get(), i, pointClass->valueSize);
            // Fields are filled by position: point, normal, other collider, own collider. The
            // managed type must declare them in this order and with matching types.
            StoreValueAt(element, *pointFields[0], record.points[i]);
            StoreValueAt(element, *pointFields[1], Vector2f(sign * record.normal.x, sign * record.normal.y));
            StoreReferenceAt(element, *pointFields[2], ObjectToScriptingObject(otherCollider));
            StoreReferenceAt(element, *pointFields[3], ObjectToScriptingObject(ownCollider));
        }
    }
    ScriptObject* object = collision.Object();
    // The same holds here: other rigid body, other collider, contacts, relative velocity.
    StoreReferenceField(object, *fields[0], ObjectToScriptingObject(otherBody));
    StoreReferenceField(object, *fields[1], ObjectToScriptingObject(otherCollider));
    StoreReferenceField(object, *fields[2], contacts.Object());
    StoreValueAt(object, *fields[3],
                Vector2f(sign * record.relativeVelocity.x, sign * record.relativeVelocity.y));
    return collision;
}
