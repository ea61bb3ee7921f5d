/*
 * Declares the interface the solver drives and the data that joints of every type share. In a step
 * PrepareVelocitySolve comes first, as it fills the caches that SolveVelocity reads, and
 * SolveVelocity can then run repeatedly on the shared velocity array. Bodies and user data are
 * held as plain pointers that the joint does not free.
 */
#pragma once
// Base of the eleven joint classes and the factory that builds them from definitions.
#include "Runtime/Physics2D/Library/p2TimeStep.h"

class p2BlockAllocator;
class p2Body;
class p2Joint;

// Create and Destroy switch on these values, so a new type needs a case in both.
enum JointType : int32_t {
    e_unknownJoint = 0,
    e_revoluteJoint = 1,
    e_prismaticJoint = 2,
    e_distanceJoint = 3,
    e_pulleyJoint = 4,
    e_mouseJoint = 5,
    e_gearJoint = 6,
    e_wheelJoint = 7,
    e_weldJoint = 8,
    e_frictionJoint = 9,
    e_ropeJoint = 10,
    e_motorJoint = 11,
};

enum LimitState : int32_t { e_inactiveLimit = 0, e_atLowerLimit = 1, e_atUpperLimit = 2, e_equalLimits = 3 };

// Node of a doubly linked list, embedded twice in a joint, so linking it needs no allocation.
struct p2JointLink {
    p2Body* other;
    p2Joint* joint;
    p2JointLink* prev;
    p2JointLink* next;
};

// Filled completely by its creator; there are no defaults.
struct p2JointDef {
    JointType type;
    void* userData;
    p2Body* bodyA;
    p2Body* bodyB;
    bool collideConnected;
};

// What a joint caches of one of its bodies for one step.
struct p2JointBodyCache {
    int32_t index;
    p2Vec2 localCenter;
    // Zero for a body that impulses cannot push: every velocity change is multiplied by it.
    float invMass;
    float invI;

    void Cache(const p2Body* body);
};

class p2Joint {
public:
    virtual p2Vec2 WorldAnchorA() const = 0;
    virtual p2Vec2 WorldAnchorB() const = 0;
    virtual p2Vec2 ReactionForce(float inverseDt) const = 0;
    virtual float ReactionTorque(float inverseDt) const = 0;
    virtual void Dump();
    // Does nothing by default, which suits joints that store only body-relative data.
    virtual void TranslateOrigin(const p2Vec2&) {}
    virtual ~p2Joint() = default;

    virtual void PrepareVelocitySolve(const p2SolverContext& context) = 0;
    virtual void SolveVelocity(const p2SolverContext& context) = 0;
    virtual bool SolvePosition(const p2SolverContext& context) = 0;

    // The result must go back through Destroy with the same allocator, never through delete.
    static p2Joint* Create(const p2JointDef* def, p2BlockAllocator* allocator);
    static void Destroy(p2Joint* joint, p2BlockAllocator* allocator);

    JointType GetType() const { return m_type; }
    p2Body* GetBodyA() const { return m_bodyA; }
    p2Body* GetBodyB() const { return m_bodyB; }
    p2Joint* GetNext() const { return m_next; }
    void* GetUserData() const { return m_userData; }
    bool GetCollideConnected() const { return m_collideConnected; }

    JointType m_type;
    p2Joint* m_prev;
    p2Joint* m_next;
    p2JointLink m_linkA;
    p2JointLink m_linkB;
    p2Body* m_bodyA;
    p2Body* m_bodyB;
    // Number of the joint in a dump; the constructor sets 0, so it has to be assigned before
    // dumping.
    int32_t m_index;
    bool m_islandFlag;
    bool m_collideConnected;
    void* m_userData;

protected:
    explicit p2Joint(const p2JointDef* def);
    // The definition head's lines of a dump.
    void DumpHead(const char* defName) const;
    void DumpTail() const;
};
