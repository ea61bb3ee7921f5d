// Turns each step's contact manifolds and trigger overlaps into start, stay and end reports by
// comparing them with the previous step.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

namespace PhysicsKit {

class Scene;

struct PendingContact {
    ContactPair pair;
    uint32_t events = 0;
    std::vector<ContactPoint> points;
};

struct PendingTrigger {
    Shape* trigger = nullptr;
    Shape* other = nullptr;
    TriggerStatus status = kTriggerEnter;
};

class ContactTracker {
public:
    explicit ContactTracker(Scene& scene) : m_Scene(scene) {}
    // dt is the last sub-step, which turns the solver's impulses into forces.
    void UpdateContacts(float dt, std::vector<PendingContact>& out);
    void UpdateTriggers(std::vector<PendingTrigger>& out);
    // A released shape leaves its triggers silently; a released actor ends its touches, reported
    // at the next step with the released side null.
    void ForgetShape(const Shape& shape);
    void ForgetActor(const Actor& actor);

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct TriggerPair {
        Shape* trigger;
        Shape* other;
    };
    struct ContactState {
        Actor* actors[2];
    };
    Scene& m_Scene;
    std::map<Key, ContactState> m_Contacts;
    std::vector<PendingContact> m_Departed;
    std::map<Key, TriggerPair> m_Triggers;
};

}  // namespace PhysicsKit
