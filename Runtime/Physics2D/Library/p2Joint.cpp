/*
 * Builds, destroys and dumps joints through one base class. Create picks the concrete class from
 * the definition's type and places it in memory from the block allocator; Destroy picks the same
 * class again from the stored type, so the two switches must list the same types. A type is fixed
 * at construction and decides how many bytes go back to the allocator. The dump helpers print C++
 * source text: a derived Dump calls DumpHead, prints its own fields, then calls DumpTail.
 */
#include "Runtime/Physics2D/Library/p2Joint.h"

#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2DistanceJoint.h"
#include "Runtime/Physics2D/Library/p2FrictionJoint.h"
#include "Runtime/Physics2D/Library/p2GearJoint.h"
#include "Runtime/Physics2D/Library/p2MotorJoint.h"
#include "Runtime/Physics2D/Library/p2MouseJoint.h"
#include "Runtime/Physics2D/Library/p2PrismaticJoint.h"
#include "Runtime/Physics2D/Library/p2PulleyJoint.h"
#include "Runtime/Physics2D/Library/p2RevoluteJoint.h"
#include "Runtime/Physics2D/Library/p2RopeJoint.h"
#include "Runtime/Physics2D/Library/p2WeldJoint.h"
#include "Runtime/Physics2D/Library/p2WheelJoint.h"

namespace { namespace ORVEX_FILE_ID {

// The cast to D is unchecked, so def->type must name the struct the caller really filled; a
// smaller struct would be read past its end.
template <typename J, typename D> p2Joint* Build(const p2JointDef* def, p2BlockAllocator* allocator) {
    void* mem = allocator->Allocate(sizeof(J));
    return new (mem) J(static_cast<const D*>(def));
}

// The destructor runs before the memory goes back, and the size must be that of the class Build
// allocated, since the allocator is told sizeof(J) both times.
template <typename J> void Release(p2Joint* joint, p2BlockAllocator* allocator) {
    static_cast<J*>(joint)->~J();
    allocator->Free(joint, sizeof(J));
}

}} // namespace

// The index points into the position and velocity arrays of the current solve, so the copy is
// stale once bodies are renumbered. The joints here refresh it at the start of
// PrepareVelocitySolve.
void p2JointBodyCache::Cache(const p2Body* body) {
    index = body->m_islandIndex;
    localCenter = body->m_sweep.localCenter;
    invMass = body->m_invMass;
    invI = body->m_invI;
}

// Copies the shared head of the definition and keeps no pointer to it. The null links and list
// pointers mean the new joint is in no list yet; its creator has to insert it.
p2Joint::p2Joint(const p2JointDef* def) {
    m_type = def->type;
    m_prev = nullptr;
    m_next = nullptr;
    m_bodyA = def->bodyA;
    m_bodyB = def->bodyB;
    m_index = 0;
    m_collideConnected = def->collideConnected;
    m_islandFlag = false;
    m_userData = def->userData;
    m_linkA = {nullptr, nullptr, nullptr, nullptr};
    m_linkB = {nullptr, nullptr, nullptr, nullptr};
}

// Returns null, with nothing allocated, for a missing body, an unknown type or a gear definition
// that CanCouple turns down. Callers must test the result.
p2Joint* p2Joint::Create(const p2JointDef* def, p2BlockAllocator* allocator) {
    using namespace ORVEX_FILE_ID;
    if (def->bodyA == nullptr || def->bodyB == nullptr)
        return nullptr;
    switch (def->type) {
        case e_revoluteJoint: return Build<p2RevoluteJoint, p2RevoluteJointDef>(def, allocator);
        case e_prismaticJoint: return Build<p2PrismaticJoint, p2PrismaticJointDef>(def, allocator);
        case e_distanceJoint: return Build<p2DistanceJoint, p2DistanceJointDef>(def, allocator);
        case e_pulleyJoint: return Build<p2PulleyJoint, p2PulleyJointDef>(def, allocator);
        case e_mouseJoint: return Build<p2MouseJoint, p2MouseJointDef>(def, allocator);
        case e_gearJoint: {
            const p2GearJointDef* gearDef = static_cast<const p2GearJointDef*>(def);
            // Tested before Build, so a refused gear pair needs no memory given back.
            if (!p2GearJoint::CanCouple(gearDef))
                return nullptr;
            return Build<p2GearJoint, p2GearJointDef>(def, allocator);
        }
        case e_wheelJoint: return Build<p2WheelJoint, p2WheelJointDef>(def, allocator);
        case e_weldJoint: return Build<p2WeldJoint, p2WeldJointDef>(def, allocator);
        case e_frictionJoint: return Build<p2FrictionJoint, p2FrictionJointDef>(def, allocator);
        case e_ropeJoint: return Build<p2RopeJoint, p2RopeJointDef>(def, allocator);
        case e_motorJoint: return Build<p2MotorJoint, p2MotorJointDef>(def, allocator);
        default: return nullptr;
    }
}

// Ends the lifetime of the joint and frees its block; the pointer is dead afterwards. It does not
// touch the link or list pointers, so the joint must be unhooked first.
void p2Joint::Destroy(p2Joint* joint, p2BlockAllocator* allocator) {
    using namespace ORVEX_FILE_ID;
    switch (joint->m_type) {
        case e_revoluteJoint: Release<p2RevoluteJoint>(joint, allocator); break;
        case e_prismaticJoint: Release<p2PrismaticJoint>(joint, allocator); break;
        case e_distanceJoint: Release<p2DistanceJoint>(joint, allocator); break;
        case e_pulleyJoint: Release<p2PulleyJoint>(joint, allocator); break;
        case e_mouseJoint: Release<p2MouseJoint>(joint, allocator); break;
        case e_gearJoint: Release<p2GearJoint>(joint, allocator); break;
        case e_wheelJoint: Release<p2WheelJoint>(joint, allocator); break;
        case e_weldJoint: Release<p2WeldJoint>(joint, allocator); break;
        case e_frictionJoint: Release<p2FrictionJoint>(joint, allocator); break;
        case e_ropeJoint: Release<p2RopeJoint>(joint, allocator); break;
        case e_motorJoint: Release<p2MotorJoint>(joint, allocator); break;
        default: break;
    }
}

// Fallback for a class without its own Dump; it prints a C++ comment, so dumped source still
// compiles at this point.
void p2Joint::Dump() {
    p2Log("// Dump is not supported for this joint type.\n");
}

void p2Joint::DumpHead(const char* defName) const {
    p2Log("  %s jd;\n", defName);
    // The body's island index serves as its number in the dumped bodies array, so bodies must be
    // numbered for the dump before joints are printed.
    p2Log("  jd.bodyA = bodies[%d];\n", (int)m_bodyA->m_islandIndex);
    p2Log("  jd.bodyB = bodies[%d];\n", (int)m_bodyB->m_islandIndex);
    p2Log("  jd.collideConnected = bool(%d);\n", (int)m_collideConnected);
}

// Must come last, because it prints the CreateJoint call that uses the jd filled by the lines
// before it. With m_index 3 the text assigns joints[3].
void p2Joint::DumpTail() const {
    p2Log("  joints[%d] = m_world->CreateJoint(&jd);\n", (int)m_index);
}
