// The reports a simulation step produces, queued from inside the kit's fetch and delivered to
// the game objects afterwards, when scripts may run.
#pragma once
#include <cstdint>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

// The parties are kept by instance ID (0 for none): between the step and the delivery a script
// told of a logged line may destroy them, and an earlier message of the delivery may too.
struct TriggerRecord {
    int status = 0;  // the kit's trigger status: 1 enter, 2 leave, 4 stay
    int triggerID = 0;
    int otherID = 0;
};

struct ContactPointRecord {
    int thisColliderID = 0;  // 0 when the kit had released the shape
    int otherColliderID = 0;
    Vector3f point;
    Vector3f normal;
};

struct ContactRecord {
    uint32_t events = 0;  // the kit's contact events: 2 start, 4 end, 8 still touching
    uint8_t side = 0;     // the receiver of the message being sent: 0 the first actor's, 1 the second's
    int rigidbodyIDs[2] = {0, 0};
    int colliderIDs[2] = {0, 0};
    Vector3f normalForce;
    Vector3f frictionForce;
    Vector3f relativeVelocity;
    std::vector<ContactPointRecord> points;
};

struct BrokenJointRecord {
    float impulse = 0.0f;
    int jointInstanceID = 0;  // by ID: the joint may be gone before delivery
};

struct PhysicsEventQueues {
    std::vector<TriggerRecord> triggers;
    std::vector<ContactRecord> contacts;
    std::vector<BrokenJointRecord> brokenJoints;
};

// The report objects file into the loaded physics manager's queues; without one a report is dropped.
class TriggerMessage final : public PhysicsKit::TriggerReport {
public:
    void OnTrigger(PhysicsKit::Shape& triggerShape, PhysicsKit::Shape& otherShape,
                   PhysicsKit::TriggerStatus status) override;

};

class ContactMessage final : public PhysicsKit::ContactReport {
public:
    void OnContact(const PhysicsKit::ContactPair& pair, uint32_t events) override;

};

class BrokenJointMessage final : public PhysicsKit::JointBreakReport {
public:
    bool OnJointBreak(float breakingImpulse, PhysicsKit::Joint& joint) override;

};

// Sends the queued messages (triggers, contacts, joint breaks) and empties the queues.
void DeliverPhysicsEvents(PhysicsEventQueues& queues);
