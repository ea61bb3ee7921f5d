/*
 * Turns what the physics kit reports through its callbacks into messages that are sent later. The
 * callbacks append records to the manager's queues, naming objects by instance ID instead of by
 * pointer, because the objects may be gone when the messages go out. DeliverPhysicsEvents then
 * empties the queues in the order triggers, contacts, broken joints. Each delivery turns the IDs
 * back into objects shortly before use, since a handler may destroy them.
 */
#include "Runtime/Physics/PhysicsEvents.h"

#include <cstring>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Joint.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"

namespace { namespace ORVEX_FILE_ID {

PhysicsEventQueues* Queues() {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    return manager != nullptr ? &manager->GetEventQueues() : nullptr;
}

int IDOf(const Object* object) { return object != nullptr ? object->GetInstanceID() : 0; }

int ColliderIDOf(const PhysicsKit::Shape* shape) {
    return shape != nullptr ? IDOf(static_cast<const Collider*>(shape->userData)) : 0;
}

// An actor with several shapes is represented by its first; the contact points carry the colliders
// of the shapes that touched.
int FirstColliderID(const PhysicsKit::Actor* actor) {
    return actor != nullptr && actor->GetShapeCount() > 0 ? ColliderIDOf(actor->GetShape(0)) : 0;
}

// Static actors count as standing still, so a body moving at (3, 0, 0) as actor 0 against a wall
// gives a relative velocity of (3, 0, 0).
Vector3f DynamicVelocity(const PhysicsKit::Actor* actor) {
    return actor != nullptr && actor->IsDynamic() ? actor->GetLinearVelocity() : Vector3f();
}

void Send(Component* receiver, const MessageIdentifier& message, MessageData& data) {
    if (receiver != nullptr) receiver->SendMessage(message, data);
}

// The collider's rigid body, or the collider itself when it is static.
Component* BodyOrCollider(Collider& collider) {
    Rigidbody* body = collider.GetAttachedRigidbody();
    return body != nullptr ? static_cast<Component*>(body) : &collider;
}

const MessageIdentifier& TriggerMessageFor(int status) {
    if (status == PhysicsKit::kTriggerEnter) return kMsgOnTriggerEnter;
    if (status == PhysicsKit::kTriggerLeave) return kMsgOnTriggerExit;
    return kMsgOnTriggerStay;
}

void DeliverTrigger(const TriggerRecord& record) {
    auto* t = dynamic_cast<Collider*>(Object::IDToPointer(record.triggerID));
    auto* o = dynamic_cast<Collider*>(Object::IDToPointer(record.otherID));
    if (t == nullptr || o == nullptr) return;
    const MessageIdentifier& message = TriggerMessageFor(record.status);
    const int tID = record.triggerID, oID = record.otherID;
    Component* rt = BodyOrCollider(*t);
    Component* ro = BodyOrCollider(*o);
    const int rtID = rt->GetInstanceID(), roID = ro->GetInstanceID();
    // Each send may run scripts that destroy the parties: look them up again before each.
    auto alive = [](int id) { return static_cast<Component*>(Object::IDToPointer(id)); };
    auto sendTo = [&](int receiver, int argument) {
        Component* to = alive(receiver);
        Object* with = Object::IDToPointer(argument);
        if (to == nullptr || with == nullptr) return;
        MessageData data = MessageData::ObjectArgument(message.parameterKind, with);
        Send(to, message, data);
    };
    // These flags are settled before the first send, while the pointers are still good. For a
    // collider without a body the receiver is the collider itself, so the game objects match and
    // the extra sends are skipped.
    const bool otherIsTrigger = o->GetIsTrigger();
    const bool otherBodyElsewhere = ro->GetGameObjectInstanceID() != o->GetGameObjectInstanceID();
    const bool triggerBodyElsewhere = rt->GetGameObjectInstanceID() != t->GetGameObjectInstanceID();
    // With a static trigger T and a plain collider O on a child of body R, T is told of O and R of
    // T, and nothing more is sent. If O is a trigger too, O also hears of T.
    sendTo(tID, oID);
    sendTo(roID, tID);
    if (otherBodyElsewhere && otherIsTrigger) sendTo(oID, tID);
    if (triggerBodyElsewhere) sendTo(rtID, oID);
}

void DeliverContact(ContactRecord& record) {
    const int ids[2] = {record.rigidbodyIDs[0] != 0 ? record.rigidbodyIDs[0] : record.colliderIDs[0],
                        record.rigidbodyIDs[1] != 0 ? record.rigidbodyIDs[1] : record.colliderIDs[1]};
    // The table's order is the sending order: a record with both the start and the touch bits
    // sends enter to sides 0 and 1, then stay to both.
    const std::pair<uint32_t, const MessageIdentifier*> events[] = {{PhysicsKit::kContactStartTouch, &kMsgOnCollisionEnter},
                                                                   {PhysicsKit::kContactEndTouch, &kMsgOnCollisionExit},
                                                                   {PhysicsKit::kContactTouch, &kMsgOnCollisionStay}};
    for (const auto& [event, message] : events) {
        if ((record.events & event) == 0) continue;
        for (uint8_t side = 0; side < 2; ++side) {
            auto* receiver = static_cast<Component*>(Object::IDToPointer(ids[side]));
            if (receiver == nullptr) continue;
            // Set before the collision is built, as both receivers share the record and side says
            // which of them this one is for.
            record.side = side;
            ScriptRef<ScriptObject> collision = Collider::BuildScriptCollision(record);
            MessageData data = MessageData::ObjectArgument(MessageIdentifier::kCollision, nullptr);
            // Points into the record being delivered, which is gone once DeliverPhysicsEvents
            // returns, so a receiver must not keep the address.
            data.data = reinterpret_cast<intptr_t>(&record);
            data.scriptingObject = collision.Object();
            Send(receiver, *message, data);
        }
    }
}

void DeliverBrokenJoint(const BrokenJointRecord& record) {
    auto* joint = static_cast<Component*>(Object::IDToPointer(record.jointInstanceID));
    if (joint == nullptr) return;
    GameObject* gameObject = joint->GetGameObjectPtr();
    if (gameObject != nullptr && gameObject->IsActive()) {
        MessageData data;
        data.type = MessageIdentifier::kFloat;
        // The float travels as its bit pattern, 1.0f as 0x3F800000; a receiver has to copy the
        // bits back, not convert the integer.
        uint32_t bits = 0;
        std::memcpy(&bits, &record.impulse, sizeof(bits));
        data.data = static_cast<intptr_t>(bits);
        gameObject->SendMessage(kMsgOnJointBreak, data);
    }
    // The handler may have destroyed the joint, so the old pointer is not used again. An inactive
    // game object gets no message, but its joint is still removed.
    joint = static_cast<Component*>(Object::IDToPointer(record.jointInstanceID));
    if (joint == nullptr || joint->GetGameObjectPtr() == nullptr) return;
    // Immediate destruction is disabled during delivery; it is let through for this one joint, and
    // then the value 1 set by DeliverPhysicsEvents is put back.
    Object::SetDisableImmediateDestruction(0);
    DestroyObjectHighLevel(joint);
    Object::SetDisableImmediateDestruction(1);
}

}}  // namespace ::ORVEX_FILE_ID

void TriggerMessage::OnTrigger(PhysicsKit::Shape& triggerShape, PhysicsKit::Shape& otherShape,
                               PhysicsKit::TriggerStatus status) {
    PhysicsEventQueues* queues = ORVEX_FILE_ID::Queues();
    if (queues == nullptr) return;
    queues->triggers.push_back(
        TriggerRecord{status, ORVEX_FILE_ID::ColliderIDOf(&triggerShape), ORVEX_FILE_ID::ColliderIDOf(&otherShape)});
}

void ContactMessage::OnContact(const PhysicsKit::ContactPair& pair, uint32_t events) {
    using namespace ORVEX_FILE_ID;
    PhysicsEventQueues* queues = Queues();
    if (queues == nullptr) return;
    ContactRecord record;
    record.events = events;
    for (int i = 0; i < 2; ++i) {
        record.rigidbodyIDs[i] = pair.actors[i] != nullptr ? IDOf(static_cast<const Rigidbody*>(pair.actors[i]->userData)) : 0;
        record.colliderIDs[i] = FirstColliderID(pair.actors[i]);
    }
    record.normalForce = pair.sumNormalForce;
    record.frictionForce = pair.sumFrictionForce;
    record.relativeVelocity = DynamicVelocity(pair.actors[0]) - DynamicVelocity(pair.actors[1]);
    record.points.reserve(pair.pointCount);
    for (uint32_t i = 0; i < pair.pointCount; ++i) {
        const PhysicsKit::ContactPoint& point = pair.points[i];
        record.points.push_back(
            ContactPointRecord{ColliderIDOf(point.shapes[0]), ColliderIDOf(point.shapes[1]), point.position, point.normal});
    }
    queues->contacts.push_back(std::move(record));
}

bool BrokenJointMessage::OnJointBreak(float breakingImpulse, PhysicsKit::Joint& joint) {
    auto* component = static_cast<Object*>(joint.userData);
    // Done before the queues are looked up, so the component lets go of its kit joint at once,
    // even when there is no manager to queue the event.
    if (component != nullptr && component->IsDerivedFrom(kClassJoint))
        static_cast<Orvex::Joint*>(component)->ForgetKitJoint();
    if (PhysicsEventQueues* queues = ORVEX_FILE_ID::Queues())
        queues->brokenJoints.push_back(BrokenJointRecord{breakingImpulse, component != nullptr ? component->GetInstanceID() : 0});
    return true;
}

void DeliverPhysicsEvents(PhysicsEventQueues& queues) {
    using namespace ORVEX_FILE_ID;
    // Saved rather than assumed to be 0, so that a delivery started from inside a handler does not
    // lift the outer one's ban when it ends.
    const int previous = Object::GetDisableImmediateDestruction();
    Object::SetDisableImmediateDestruction(1);
    // Swapped out first: a message may start a query or a step that fills new queues.
    std::vector<TriggerRecord> triggers;
    triggers.swap(queues.triggers);
    for (const TriggerRecord& record : triggers) DeliverTrigger(record);
    // Taken only after the trigger handlers have run, so contacts they add are still sent in this
    // call, while triggers they add stay queued for a later one.
    std::vector<ContactRecord> contacts;
    contacts.swap(queues.contacts);
    for (ContactRecord& record : contacts) DeliverContact(record);
    std::vector<BrokenJointRecord> joints;
    joints.swap(queues.brokenJoints);
    for (const BrokenJointRecord& record : joints) DeliverBrokenJoint(record);
    Object::SetDisableImmediateDestruction(previous);
}
