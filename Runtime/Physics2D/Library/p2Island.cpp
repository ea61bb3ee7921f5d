/*
 * Advances a group of connected bodies through one time step, or through the sub-step that follows
 * an impact. Body state is copied into the m_positions and m_velocities arrays, which the contact
 * solver and the joints share and change in place, and is copied back to the bodies at the end.
 * Solve goes from velocities to positions and may put the whole group to sleep; SolveTOI corrects
 * positions first. Kinematic bodies are reset to their own motion after each solver phase, and
 * contact impulses are reported once the bodies are up to date.
 */
#include "Runtime/Physics2D/Library/p2Island.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2ContactSolver.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2Prefetch.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"
#include "Runtime/Physics2D/Library/p2StackAllocator.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

// How far ahead the walks of a large island's bodies fetch them: the solve between leaves them cold.
constexpr int32_t kBodiesAhead = 8;

// Stack block of count elements, sized in 64 bits and refused when it cannot be addressed.
template <typename T> T* AllocateArray(p2StackAllocator* allocator, int32_t count) {
    // A negative count becomes an empty block. The product needs 64 bits: 300 million pointers of
    // 8 bytes are 2.4 billion bytes, which would wrap in 32 bits, whereas here the request is
    // capped at INT32_MAX.
    int64_t bytes = (int64_t)(count > 0 ? count : 0) * (int64_t)sizeof(T);
    if (bytes > INT32_MAX)
        bytes = INT32_MAX;
    return (T*)allocator->Allocate((int32_t)bytes);
}

}} // namespace

p2Island::p2Island(int32_t bodyCapacity, int32_t contactCapacity, int32_t jointCapacity,
                   p2StackAllocator* allocator, p2ContactListener* listener) {
    using namespace ORVEX_FILE_ID;
    m_bodyCapacity = bodyCapacity;
    m_contactCapacity = contactCapacity;
    m_jointCapacity = jointCapacity;
    m_bodyCount = 0;
    m_contactCount = 0;
    m_jointCount = 0;
    m_allocator = allocator;
    m_listener = listener;
    m_bodies = AllocateArray<p2Body*>(allocator, bodyCapacity);
    m_contacts = AllocateArray<p2Contact*>(allocator, contactCapacity);
    m_joints = AllocateArray<p2Joint*>(allocator, jointCapacity);
    m_velocities = AllocateArray<p2VelocityState>(allocator, bodyCapacity);
    m_positions = AllocateArray<p2PositionState>(allocator, bodyCapacity);
}

p2Island::~p2Island() {
    // Blocks go back in the reverse of the order in which the constructor took them, as a stack
    // allocator requires.
    m_allocator->Free(m_positions);
    m_allocator->Free(m_velocities);
    m_allocator->Free(m_joints);
    m_allocator->Free(m_contacts);
    m_allocator->Free(m_bodies);
}

void p2Island::Add(p2Body* body) {
    // The same slot indexes m_bodies, m_positions and m_velocities. Capacity is not tested here,
    // so the caller must add no more than bodyCapacity bodies.
    body->m_islandIndex = m_bodyCount;
    m_bodies[m_bodyCount] = body;
    ++m_bodyCount;
}

// Positions from velocities, with the per-step translation and rotation limits.
void p2Island::IntegratePositions(float h) {
    const p2SolverTuning& tuning = p2GetSolverTuning();
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        p2Vec2 c = m_positions[i].c;
        float a = m_positions[i].a;
        p2Vec2 v = m_velocities[i].v;
        float w = m_velocities[i].w;

        p2Vec2 translation = h * v;
        // The velocity itself is cut, not just the movement, and is written back below so the body
        // carries on with it. With a maximum of 2 and a translation of length 8, the ratio is 0.25
        // and the body moves exactly 2.
        if (p2Dot(translation, translation) > tuning.maxTranslationSquared) {
            float ratio = tuning.maxTranslation / translation.Length();
            v *= ratio;
        }
        float rotation = h * w;
        if (rotation * rotation > tuning.maxRotationSquared) {
            float ratio = tuning.maxRotation / std::fabs(rotation);
            w *= ratio;
        }
        c += h * v;
        a += h * w;
        m_positions[i].c = c;
        m_positions[i].a = a;
        m_velocities[i].v = v;
        m_velocities[i].w = w;
    }
}

// The solver writes to the shared array for kinematic bodies as well; reading the velocity again
// from the body discards that. It has to run before IntegratePositions and before the write-back,
// while the body still holds its own value.
void p2Island::KeepKinematicVelocities() {
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        const p2Body* b = m_bodies[i];
        if (b->m_type != p2_kinematicBody)
            continue;
        m_velocities[i].v = b->m_linearVelocity;
        m_velocities[i].w = b->m_angularVelocity;
    }
}

// The place the body's sweep holds, moved on by its kept velocity over h.
void p2Island::KeepKinematicPlaces(float h) {
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        const p2Body* b = m_bodies[i];
        if (b->m_type != p2_kinematicBody)
            continue;
        // Relies on m_sweep still holding the pose from before the integration, so it must come
        // before the loop that writes positions back. The array velocity already went through the
        // speed limits, so the place agrees with them.
        m_positions[i].c = b->m_sweep.c + h * m_velocities[i].v;
        m_positions[i].a = b->m_sweep.a + h * m_velocities[i].w;
    }
}

void p2Island::Solve(const p2StepInfo& step, const p2Vec2& gravity, bool allowSleep) {
    using namespace ORVEX_FILE_ID;
    float h = step.dt;
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        p2PrefetchAhead(m_bodies, i, m_bodyCount, kBodiesAhead);
        p2Body* b = m_bodies[i];
        p2Vec2 c = b->m_sweep.c;
        float a = b->m_sweep.a;
        p2Vec2 v = b->m_linearVelocity;
        float w = b->m_angularVelocity;
        // Keeps the pose at the start of the step, so that the sweep spans the whole movement once
        // the new pose is written.
        b->m_sweep.c0 = b->m_sweep.c;
        b->m_sweep.a0 = b->m_sweep.a;
        if (b->m_type == p2_dynamicBody) {
            // Velocity is updated before position, and the position later uses the new velocity,
            // which is more stable than using the old one. Gravity is an acceleration and so is
            // not multiplied by the inverse mass.
            v += h * (b->m_invMass * b->m_force + b->m_gravityScale * gravity);
            w += h * b->m_invI * b->m_torque;
            // This form stays between 0 and 1 for any non-negative damping, however long the step,
            // so damping cannot reverse a velocity. Damping 0.5 with h 0.1 gives 1 / 1.05, about
            // 0.95.
            v *= 1.0f / (1.0f + h * b->m_linearDamping);
            w *= 1.0f / (1.0f + h * b->m_angularDamping);
        }
        m_positions[i].c = c;
        m_positions[i].a = a;
        m_velocities[i].v = v;
        m_velocities[i].w = w;
    }

    p2SolverContext solverData;
    solverData.step = step;
    solverData.positions = m_positions;
    solverData.velocities = m_velocities;

    p2ContactSolverDef contactSolverDef;
    contactSolverDef.step = step;
    contactSolverDef.contacts = m_contacts;
    contactSolverDef.count = m_contactCount;
    contactSolverDef.positions = m_positions;
    contactSolverDef.velocities = m_velocities;
    contactSolverDef.allocator = m_allocator;

    p2ContactSolver contactSolver(&contactSolverDef);
    // Contacts are prepared and warm started before the joints are prepared, so the joints add
    // their own warm start to velocities that already include the contacts'.
    contactSolver.PrepareVelocityConstraints();
    if (step.warmStarting)
        contactSolver.WarmStart();
    for (int32_t i = 0; i < m_jointCount; ++i)
        m_joints[i]->PrepareVelocitySolve(solverData);

    for (int32_t i = 0; i < step.velocityIterations; ++i) {
        // Contacts are solved after the joints in each round, so where the two conflict the
        // contacts have the last word.
        for (int32_t j = 0; j < m_jointCount; ++j)
            m_joints[j]->SolveVelocity(solverData);
        contactSolver.SolveVelocityConstraints();
    }
    contactSolver.StoreImpulses();

    KeepKinematicVelocities();
    IntegratePositions(h);

    // Stays false when positionIterations is 0 or the rounds run out, and then the island cannot
    // fall asleep in this step.
    bool positionSolved = false;
    for (int32_t i = 0; i < step.positionIterations; ++i) {
        bool contactsOkay = contactSolver.SolvePositionConstraints();
        bool jointsOkay = true;
        for (int32_t j = 0; j < m_jointCount; ++j) {
            // Called on its own line so that a joint which is not yet solved does not
            // short-circuit the others out of this round.
            bool jointOkay = m_joints[j]->SolvePosition(solverData);
            jointsOkay = jointsOkay && jointOkay;
        }
        if (contactsOkay && jointsOkay) {
            positionSolved = true;
            break;
        }
    }
    // Undoes any push the position solver gave to kinematic bodies, before the loop below copies
    // the array into their sweeps.
    KeepKinematicPlaces(h);

    for (int32_t i = 0; i < m_bodyCount; ++i) {
        p2PrefetchAhead(m_bodies, i, m_bodyCount, kBodiesAhead);
        p2Body* body = m_bodies[i];
        if (body->m_type == p2_staticBody)
            continue;
        body->m_sweep.c = m_positions[i].c;
        body->m_sweep.a = m_positions[i].a;
        body->m_linearVelocity = m_velocities[i].v;
        body->m_angularVelocity = m_velocities[i].w;
        body->SynchronizeTransform();
    }

    // Placed after the write-back, so a listener sees the bodies at their new poses and
    // velocities.
    Report(contactSolver.m_velocityConstraints);

    if (allowSleep) {
        const p2SolverTuning& tuning = p2GetSolverTuning();
        // Ends as the shortest rest time in the island. Bodies at rest for 0.6 and 0.2 give 0.2,
        // and a single body that moves too fast or may not sleep gives 0, which no later minimum
        // can raise.
        float minSleepTime = p2MaxFloat;
        const float linTolSqr = tuning.linearSleepTolerance * tuning.linearSleepTolerance;
        const float angTolSqr = tuning.angularSleepTolerance * tuning.angularSleepTolerance;
        for (int32_t i = 0; i < m_bodyCount; ++i) {
            p2Body* b = m_bodies[i];
            if (b->m_type == p2_staticBody)
                continue;
            if ((b->m_flags & p2Body::e_autoSleepFlag) == 0 || b->m_angularVelocity * b->m_angularVelocity > angTolSqr ||
                p2Dot(b->m_linearVelocity, b->m_linearVelocity) > linTolSqr) {
                b->m_sleepTime = 0.0f;
                minSleepTime = 0.0f;
            } else {
                b->m_sleepTime += h;
                minSleepTime = p2MinT(minSleepTime, b->m_sleepTime);
            }
        }
        // Bodies of an island sleep together or not at all, since one left awake could still push
        // the others.
        if (minSleepTime >= tuning.timeToSleep && positionSolved) {
            for (int32_t i = 0; i < m_bodyCount; ++i)
                m_bodies[i]->SetAwake(false);
        }
    }
}

// Overlap is corrected first, velocities are then solved from the corrected positions, and the
// rest of the sub-step is integrated last. Forces, damping and joints take no part. Both indices
// are slots in m_bodies and must lie below m_bodyCount.
void p2Island::SolveTOI(const p2StepInfo& subStep, int32_t toiIndexA, int32_t toiIndexB) {
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        p2Body* b = m_bodies[i];
        m_positions[i].c = b->m_sweep.c;
        m_positions[i].a = b->m_sweep.a;
        m_velocities[i].v = b->m_linearVelocity;
        m_velocities[i].w = b->m_angularVelocity;
    }

    p2ContactSolverDef contactSolverDef;
    contactSolverDef.contacts = m_contacts;
    contactSolverDef.count = m_contactCount;
    contactSolverDef.allocator = m_allocator;
    contactSolverDef.step = subStep;
    contactSolverDef.positions = m_positions;
    contactSolverDef.velocities = m_velocities;
    p2ContactSolver contactSolver(&contactSolverDef);

    for (int32_t i = 0; i < subStep.positionIterations; ++i) {
        if (contactSolver.SolveTOIPositionConstraints(toiIndexA, toiIndexB))
            break;
    }
    // With no time passed, this puts kinematic bodies back exactly where their sweeps hold them.
    KeepKinematicPlaces(0.0f);

    // The impact bodies' sweeps restart at the corrected positions. A static one has not moved but
    // for a value of no number (no mass times an overflowing impulse), which its next impact would
    // take up: it keeps its own.
    for (int32_t index : {toiIndexA, toiIndexB}) {
        p2Body* body = m_bodies[index];
        if (body->m_type == p2_staticBody)
            continue;
        body->m_sweep.c0 = m_positions[index].c;
        body->m_sweep.a0 = m_positions[index].a;
    }

    // Prepared after the position correction so that the constraints see the corrected poses. No
    // warm start follows, so the sub-step does not reapply impulses carried from the full step.
    contactSolver.PrepareVelocityConstraints();
    for (int32_t i = 0; i < subStep.velocityIterations; ++i)
        contactSolver.SolveVelocityConstraints();

    KeepKinematicVelocities();
    IntegratePositions(subStep.dt);
    for (int32_t i = 0; i < m_bodyCount; ++i) {
        p2Body* body = m_bodies[i];
        // A static body never moves: a value without number from the sub-step would spread through
        // every collider it carries.
        if (body->m_type == p2_staticBody)
            continue;
        body->m_sweep.c = m_positions[i].c;
        body->m_sweep.a = m_positions[i].a;
        body->m_linearVelocity = m_velocities[i].v;
        body->m_angularVelocity = m_velocities[i].w;
        body->SynchronizeTransform();
    }

    Report(contactSolver.m_velocityConstraints);
}

void p2Island::Report(const p2ContactVelocityConstraint* constraints) {
    if (m_listener == nullptr)
        return;
    for (int32_t i = 0; i < m_contactCount; ++i) {
        p2Contact* c = m_contacts[i];
        // Constraint i belongs to contact i, so the solver's constraint array must keep the order
        // of m_contacts.
        const p2ContactVelocityConstraint* vc = constraints + i;
        p2ContactImpulse impulse;
        // Just the first count entries of the impulse arrays are filled; a listener must not read
        // past them.
        impulse.count = vc->pointCount;
        for (int32_t j = 0; j < vc->pointCount; ++j) {
            impulse.normalImpulses[j] = vc->points[j].normalImpulse;
            impulse.tangentImpulses[j] = vc->points[j].tangentImpulse;
        }
        m_listener->PostSolve(c, &impulse);
    }
}
