/*
 * Creates and destroys bodies and joints and moves them forward in Step, which updates contacts,
 * solves groups of connected bodies over the whole step, then re-solves the remainder of the step
 * for impacts found inside it. Bodies and joints hang on intrusive linked lists, and a joint is
 * also linked into the lists of its two bodies, so removal mends those lists before memory is
 * given back. While Step holds the lock, the calls that create or destroy return without doing
 * anything. Solve and SolveTOI share the island mark on bodies, so each clears it before starting.
 */
#include "Runtime/Physics2D/Library/p2World.h"

#include <new>

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2GearJoint.h"
#include "Runtime/Physics2D/Library/p2Island.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2TimeOfImpact.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

// Sizes both the island of an impact and the array of bodies woken for it. A body is woken at most
// once per impact and only as it joins the island, so the array cannot overflow while the two
// sizes agree.
constexpr int32_t kMaxTOIBodies = 2 * p2MaxTOIContacts;
constexpr int32_t kTOIPositionIterations = 20;

// Turns proxy ids back into fixtures for the caller. The shape itself is not tested, only the
// proxy's box, and a fixture with several child proxies may be reported more than once.
struct WorldQueryWrapper {
    const p2BroadPhase* broadPhase;
    p2QueryCallback* callback;

    bool QueryCallback(int32_t proxyId) {
        p2FixtureProxy* proxy = (p2FixtureProxy*)broadPhase->GetUserData(proxyId);
        return callback->ReportFixture(proxy->fixture);
    }
};

struct WorldRayCastWrapper {
    const p2BroadPhase* broadPhase;
    p2RayCastCallback* callback;

    float RayCastCallback(const p2RayCastInput& input, int32_t proxyId) {
        p2FixtureProxy* proxy = (p2FixtureProxy*)broadPhase->GetUserData(proxyId);
        p2Fixture* fixture = proxy->fixture;
        p2RayCastOutput output;
        bool hit = fixture->GetShape()->RayCast(&output, input, fixture->GetBody()->GetTransform(), proxy->childIndex);
        if (hit) {
            float fraction = output.fraction;
            // The hit point is interpolated along the input segment: from (0, 0) to (10, 0) a
            // fraction of 0.25 gives (2.5, 0).
            p2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
            return callback->ReportFixture(fixture, point, output.normal, fraction);
        }
        // A miss hands back the current limit, so the ray is neither shortened nor stopped.
        return input.maxFraction;
    }
};

// Marks the contacts between the two bodies for filtering again.
void FlagContactsBetween(p2Body* bodyA, p2Body* bodyB) {
    // A contact is linked into the lists of both its bodies, so walking one list finds all
    // contacts of the pair.
    for (p2ContactLink* edge = bodyB->GetContactList(); edge; edge = edge->next) {
        if (edge->other == bodyA)
            edge->contact->FlagForFiltering();
    }
}

// Takes the head by address because the removed link may be the first one. The head test must come
// before the link's own pointers are cleared, or the list would lose everything after it.
void UnlinkJointLink(p2JointLink* link, p2JointLink** head) {
    if (link->prev)
        link->prev->next = link->next;
    if (link->next)
        link->next->prev = link->prev;
    if (link == *head)
        *head = link->next;
    link->prev = nullptr;
    link->next = nullptr;
}

}} // namespace

p2World::p2World(const p2Vec2& gravity) {
    m_destructionListener = nullptr;
    m_bodyList = nullptr;
    m_jointList = nullptr;
    m_bodyCount = 0;
    m_jointCount = 0;
    m_flags = e_clearForces;
    m_gravity = gravity;
    m_previousInverseDt = 0.0f;
    m_contactManager.m_allocator = &m_blockAllocator;
}

p2World::~p2World() {
    // The proxies go with the broad-phase; fixtures only give back their memory.
    for (p2Body* b = m_bodyList; b; b = b->m_next) {
        for (p2Fixture* f = b->m_fixtureList; f; f = f->m_next) {
            // Takes the place of the DestroyProxies call that DestroyBody makes first. The
            // fixture's own block is not freed in this loop, so its m_next can still be read
            // afterwards.
            f->m_proxyCount = 0;
            f->Destroy(&m_blockAllocator);
        }
    }
}

p2Body* p2World::CreateBody(const p2BodyDef* def) {
    if (IsLocked())
        return nullptr;
    // Built in place in the block allocator's memory, so DestroyBody has to run the destructor by
    // hand and free with the same size.
    void* mem = m_blockAllocator.Allocate(sizeof(p2Body));
    p2Body* b = new (mem) p2Body(def, this);
    b->m_prev = nullptr;
    // New bodies go to the front, so the list runs from newest to oldest.
    b->m_next = m_bodyList;
    if (m_bodyList)
        m_bodyList->m_prev = b;
    m_bodyList = b;
    ++m_bodyCount;
    // Solve addresses bodies through m_graphIndex, so the graph has to know the body before the
    // next step.
    m_contactManager.m_graph.AddBody(b);
    return b;
}

void p2World::DestroyBody(p2Body* b) {
    if (IsLocked() || b == nullptr)
        return;

    // Destroying a joint may also take the gear joints coupled to it off this list.
    while (b->m_jointList) {
        // The head is read afresh on each turn, because a saved next link could belong to a gear
        // joint that DestroyJoint has just freed.
        p2Joint* joint = b->m_jointList->joint;
        // The listener is told while the joint still exists, so it can look at the joint to find
        // its owner.
        if (m_destructionListener)
            m_destructionListener->JointDestroyed(joint);
        DestroyJoint(joint);
    }

    p2ContactLink* ce = b->m_contactList;
    while (ce) {
        p2ContactLink* ce0 = ce;
        // Step on before destroying: the link goes away together with its contact.
        ce = ce->next;
        m_contactManager.Destroy(ce0->contact);
    }
    b->m_contactList = nullptr;

    p2Fixture* f = b->m_fixtureList;
    while (f) {
        p2Fixture* f0 = f;
        f = f->m_next;
        // Proxies leave the broad-phase while the fixture is still whole; otherwise a later query
        // would reach freed memory through their user data.
        f0->DestroyProxies(&m_contactManager.m_broadPhase);
        f0->Destroy(&m_blockAllocator);
        f0->~p2Fixture();
        m_blockAllocator.Free(f0, sizeof(p2Fixture));
    }
    b->m_fixtureList = nullptr;
    b->m_fixtureCount = 0;
    m_contactManager.m_graph.RemoveBody(b);

    if (b->m_prev)
        b->m_prev->m_next = b->m_next;
    if (b->m_next)
        b->m_next->m_prev = b->m_prev;
    if (b == m_bodyList)
        m_bodyList = b->m_next;
    --m_bodyCount;
    b->~p2Body();
    m_blockAllocator.Free(b, sizeof(p2Body));
}

p2Joint* p2World::CreateJoint(const p2JointDef* def) {
    using namespace ORVEX_FILE_ID;
    if (IsLocked())
        return nullptr;
    // A failed creation returns before any list or count has changed.
    p2Joint* j = p2Joint::Create(def, &m_blockAllocator);
    if (j == nullptr)
        return nullptr;

    j->m_prev = nullptr;
    j->m_next = m_jointList;
    if (m_jointList)
        m_jointList->m_prev = j;
    m_jointList = j;
    ++m_jointCount;

    // Both links are stored inside the joint, one for each body's list, and each names the body at
    // the far end. That lets Solve walk from either body to the other.
    j->m_linkA.joint = j;
    j->m_linkA.other = j->m_bodyB;
    j->m_linkA.prev = nullptr;
    j->m_linkA.next = j->m_bodyA->m_jointList;
    if (j->m_bodyA->m_jointList)
        j->m_bodyA->m_jointList->prev = &j->m_linkA;
    j->m_bodyA->m_jointList = &j->m_linkA;

    j->m_linkB.joint = j;
    j->m_linkB.other = j->m_bodyA;
    j->m_linkB.prev = nullptr;
    j->m_linkB.next = j->m_bodyB->m_jointList;
    if (j->m_bodyB->m_jointList)
        j->m_bodyB->m_jointList->prev = &j->m_linkB;
    j->m_bodyB->m_jointList = &j->m_linkB;

    // A contact the pair already has may no longer be allowed now that the joint connects them, so
    // the filter is asked again.
    if (!def->collideConnected)
        FlagContactsBetween(def->bodyA, def->bodyB);
    return j;
}

void p2World::DestroyJoint(p2Joint* j) {
    if (IsLocked() || j == nullptr)
        return;
    // Gear joints that couple this joint would keep pointers to it: they go first.
    if (j->m_type == e_revoluteJoint || j->m_type == e_prismaticJoint) {
        p2Joint* other = m_jointList;
        while (other) {
            // Saved first, since the gear joint may be freed in this turn.
            p2Joint* next = other->m_next;
            if (other->m_type == e_gearJoint && static_cast<p2GearJoint*>(other)->Couples(j)) {
                if (m_destructionListener)
                    m_destructionListener->JointDestroyed(other);
                DestroyJointNow(other);
            }
            other = next;
        }
    }
    DestroyJointNow(j);
}

void p2World::DestroyJointNow(p2Joint* j) {
    using namespace ORVEX_FILE_ID;
    // Copied now because the joint's memory is gone by the time the flag is tested below.
    bool collideConnected = j->m_collideConnected;

    if (j->m_prev)
        j->m_prev->m_next = j->m_next;
    if (j->m_next)
        j->m_next->m_prev = j->m_prev;
    if (j == m_jointList)
        m_jointList = j->m_next;

    p2Body* bodyA = j->m_bodyA;
    p2Body* bodyB = j->m_bodyB;
    // Without the joint the bodies may start to move, and a sleeping body does not seed an island
    // in Solve.
    bodyA->SetAwake(true);
    bodyB->SetAwake(true);
    // The links live inside the joint, so both must be out of the bodies' lists before the joint
    // is destroyed.
    UnlinkJointLink(&j->m_linkA, &bodyA->m_jointList);
    UnlinkJointLink(&j->m_linkB, &bodyB->m_jointList);

    p2Joint::Destroy(j, &m_blockAllocator);
    --m_jointCount;

    if (!collideConnected)
        FlagContactsBetween(bodyA, bodyB);
}

// Collects islands by a depth-first search over contacts and joints, starting from each awake,
// active, non-static body, and solves each island before looking for the next. Fixtures are
// synchronized only when all islands are done.
void p2World::Solve(const p2StepInfo& step) {
    // Sized for the worst case, in which everything falls into a single island, since the same
    // buffers serve every island of the step.
    p2Island island(m_bodyCount, m_contactManager.m_contactCount, m_jointCount, &m_stackAllocator,
                    m_contactManager.ImpulseListener());
    p2ContactGraph& graph = m_contactManager.m_graph;

    // Joints leave each island unmarked (below), so between steps none is marked; contacts are taken
    // in the graph, for this search only.
    for (p2Body* b = m_bodyList; b; b = b->m_next)
        b->m_flags &= ~p2Body::e_islandFlag;
    graph.BeginSearch();

    // One slot per body is enough: a body is marked as it is pushed, and a marked body is not
    // pushed again during the same search.
    int32_t stackSize = m_bodyCount;
    p2Body** stack = (p2Body**)m_stackAllocator.Allocate((int32_t)((int64_t)stackSize * (int64_t)sizeof(p2Body*)));
    int32_t stackCount = 0;
    // A body carries two marks, its own flag and the graph's. Contacts consult the graph and
    // joints consult the flag, so both must be set together or a body could enter an island twice.
    auto push = [&](p2Body* body) __attribute__((always_inline)) {
        stack[stackCount++] = body;
        body->m_flags |= p2Body::e_islandFlag;
        graph.TakeBody(body->m_graphIndex);
    };
    // A contact that may join and is not taken joins, and brings its other body unless that is taken.
    auto join = [&](int32_t contact, int32_t other) __attribute__((always_inline)) {
        if (!graph.TakeContact(contact))
            return;
        island.Add(graph.GetContact(contact));
        if (graph.IsBodyTaken(other))
            return;
        p2Body* body = graph.GetBody(other);
        push(body);
        // It is added and its contacts are walked when it comes off the stack; both are asked for now.
        p2PrefetchObject(body);
        graph.PrefetchLinks(other);
    };
    for (p2Body* seed = m_bodyList; seed; seed = seed->m_next) {
        if (seed->m_flags & p2Body::e_islandFlag)
            continue;
        // Sleeping bodies do not start an island, but one reached from an awake neighbour is added
        // and woken below.
        if (!seed->IsAwake() || !seed->IsActive())
            continue;
        if (seed->m_type == p2_staticBody)
            continue;

        island.Clear();
        push(seed);

        while (stackCount > 0) {
            p2Body* b = stack[--stackCount];
            graph.Visit(b->m_graphIndex);
            island.Add(b);
            b->SetAwake(true);
            // Take crates A and C, apart from each other, both resting on static ground G. The
            // search from A yields A and G and stops there, so C gets an island of its own instead
            // of all that rests on the ground being solved as one.
            if (b->m_type == p2_staticBody)
                continue; // static bodies do not propagate islands

            // The links come either from the graph's compact list or, when it has none for this
            // body, from the body's own contact list. Both routes go through join, so the same
            // rules apply.
            if (const p2ContactGraph::BodyLinks* listed = graph.ListedLinks(b->m_graphIndex)) {
                for (int32_t i = 0; i < listed->count; ++i)
                    join(listed->links[i].contact, listed->links[i].other);
            } else {
                for (p2ContactLink* ce = b->m_contactList; ce; ce = ce->next) {
                    p2Contact::PrefetchLink(ce->next);
                    join(ce->contact->m_graphIndex, ce->other->m_graphIndex);
                }
            }

            for (p2JointLink* je = b->m_jointList; je; je = je->next) {
                if (je->joint->m_islandFlag)
                    continue;
                p2Body* other = je->other;
                // A joint to an inactive body is left out altogether, not just the body.
                if (!other->IsActive())
                    continue;
                island.Add(je->joint);
                // The joint is in the lists of both bodies, so without the mark it would be added
                // again from the other end.
                je->joint->m_islandFlag = true;
                if (other->m_flags & p2Body::e_islandFlag)
                    continue;
                push(other);
            }
        }

        island.Solve(step, m_gravity, true);

        // A static body may join other islands. A joint is reached only from its non-static bodies,
        // which stay marked, so unmarking it now keeps it out of later islands all the same.
        for (int32_t i = 0; i < island.m_bodyCount; ++i) {
            p2Body* b = island.m_bodies[i];
            if (b->m_type == p2_staticBody) {
                b->m_flags &= ~p2Body::e_islandFlag;
                graph.ReleaseBody(b->m_graphIndex);
            }
        }
        for (int32_t i = 0; i < island.m_jointCount; ++i)
            island.m_joints[i]->m_islandFlag = false;
    }
    m_stackAllocator.Free(stack);

    // Unmarked bodies were in no island and did not move. The proxies must be up to date before
    // new contacts are looked for.
    for (p2Body* b = m_bodyList; b; b = b->m_next) {
        if ((b->m_flags & p2Body::e_islandFlag) == 0 || b->m_type == p2_staticBody)
            continue;
        b->SynchronizeFixtures();
    }
    m_contactManager.FindNewContacts();
}

// Finds the impact time of a contact that takes part in the pass and queues it when it lies within
// the step. Finding one advances the sweep of a body that lags the other to the other's time, so
// contacts have theirs found in the order of a walk of the list.
void p2World::FindImpact(p2Contact* c) {
    // The time flag means this contact's time is already known, and the count limits how many
    // impacts one contact may have in a step.
    if (!c->IsEnabled() || c->m_toiCount > p2MaxSubSteps || (c->m_flags & p2Contact::e_toiFlag))
        return;
    if (c->IsSensor())
        return;
    p2Body* bA = c->GetBodyA();
    p2Body* bB = c->GetBodyB();
    int32_t typeA = bA->m_type;
    int32_t typeB = bB->m_type;
    bool activeA = bA->IsAwake() && typeA != p2_staticBody;
    bool activeB = bB->IsAwake() && typeB != p2_staticBody;
    if (!activeA && !activeB)
        return;
    // A pair of dynamic bodies without a bullet ends here. A dynamic body against a static one
    // goes on, because the static side counts as colliding.
    bool collideA = bA->IsBullet() || typeA != p2_dynamicBody;
    bool collideB = bB->IsBullet() || typeB != p2_dynamicBody;
    if (!collideA && !collideB)
        return;

    // Both sweeps must start at the same time to be compared. With starts of 0.25 and 0.5, the
    // first body is advanced to 0.5 and alpha0 becomes 0.5.
    float alpha0 = bA->m_sweep.alpha0;
    if (bA->m_sweep.alpha0 < bB->m_sweep.alpha0) {
        alpha0 = bB->m_sweep.alpha0;
        bA->m_sweep.Advance(alpha0);
    } else if (bB->m_sweep.alpha0 < bA->m_sweep.alpha0) {
        alpha0 = bA->m_sweep.alpha0;
        bB->m_sweep.Advance(alpha0);
    }

    p2TimeOfImpactInput input;
    input.proxyA.SetShape(c->GetFixtureA()->GetShape(), c->GetChildIndexA());
    input.proxyB.SetShape(c->GetFixtureB()->GetShape(), c->GetChildIndexB());
    input.sweepA = bA->m_sweep;
    input.sweepB = bB->m_sweep;
    input.tMax = 1.0f;

    p2TimeOfImpactOutput output;
    p2ComputeTimeOfImpact(&output, &input);
    float beta = output.t;
    float alpha = 1.0f;
    // The result is a fraction of what remains after alpha0, so it is mapped back to the whole
    // step: alpha0 0.5 and beta 0.5 give 0.75. Any other state leaves alpha at 1, which is not
    // queued.
    if (output.state == p2TimeOfImpactOutput::e_touching)
        alpha = p2MinT(alpha0 + (1.0f - alpha0) * beta, 1.0f);
    c->m_toi = alpha;
    m_toiQueue.MarkFound(c);
    if (alpha < 1.0f)
        m_toiQueue.Push(c);
}

void p2World::FindPendingImpacts() {
    int32_t count = 0;
    p2Contact* const* pending = m_toiQueue.TakePending(&count);
    for (int32_t i = 0; i < count; ++i)
        FindImpact(pending[i]);
}

void p2World::MarkContactsPending(p2Body* body) {
    for (p2ContactLink* ce = body->m_contactList; ce; ce = ce->next) {
        // A contact that still has its flag keeps the time already found.
        if ((ce->contact->m_flags & p2Contact::e_toiFlag) == 0)
            m_toiQueue.AddPending(ce->contact);
    }
}

void p2World::MarkNewContactsPending(p2Contact* knownHead) {
    // Relies on new contacts being put at the front of the list and on knownHead still being in
    // it. If the list was empty before, knownHead is null and the whole list is walked.
    for (p2Contact* c = m_contactManager.m_contactList; c != knownHead; c = c->m_next)
        m_toiQueue.AddPending(c);
}

// Takes the earliest impact, moves its two bodies to that moment, gathers a small island around
// them and solves it for the rest of the step. Times made stale by this are found again before the
// next impact is chosen.
void p2World::SolveTOI(const p2StepInfo& step) {
    using namespace ORVEX_FILE_ID;
    p2Island island(kMaxTOIBodies, p2MaxTOIContacts, 0, &m_stackAllocator, m_contactManager.ImpulseListener());

    for (p2Body* b = m_bodyList; b; b = b->m_next) {
        b->m_flags &= ~p2Body::e_islandFlag;
        // Times in this pass are fractions of the step, so every sweep starts from 0.
        b->m_sweep.alpha0 = 0.0f;
    }
    // Between passes no contact carries a mark or count of the pass. Only a contact with a bullet or a
    // body that is not dynamic takes part, and it is in that body's list; with every sweep at its start,
    // finding one time moves no body, so the order they are found in here is free.
    for (p2Body* b = m_bodyList; b; b = b->m_next) {
        if (b->m_type == p2_dynamicBody && !b->IsBullet())
            continue;
        for (p2ContactLink* ce = b->m_contactList; ce; ce = ce->next)
            FindImpact(ce->contact);
    }

    // Handle one impact at a time, always the earliest in the world.
    for (;;) {
        FindPendingImpacts();
        p2Contact* minContact = m_toiQueue.Earliest();
        // A contact turned off since its time was found waits, as it would in a walk of the list.
        while (minContact != nullptr && (!minContact->IsEnabled() || minContact->m_toiCount > p2MaxSubSteps)) {
            m_toiQueue.Remove(minContact);
            minContact = m_toiQueue.Earliest();
        }
        // An impact this close to the end counts as none. The margin also keeps 1 - minAlpha above
        // zero, which the division for the sub-step's inverseDt needs.
        if (minContact == nullptr || 1.0f - 10.0f * p2Epsilon < minContact->m_toi)
            break;
        const float minAlpha = minContact->m_toi;
        m_toiQueue.Remove(minContact);

        p2Fixture* fA = minContact->GetFixtureA();
        p2Fixture* fB = minContact->GetFixtureB();
        p2Body* bA = fA->GetBody();
        p2Body* bB = fB->GetBody();
        // Kept so that both bodies can be put back if the contact turns out not to touch at the
        // impact time.
        p2Sweep backup1 = bA->m_sweep;
        p2Sweep backup2 = bB->m_sweep;
        bA->Advance(minAlpha);
        bB->Advance(minAlpha);

        m_contactManager.Update(minContact);
        minContact->m_flags &= ~p2Contact::e_toiFlag;
        // Raised even when the impact is rejected below, so a contact cannot keep the loop going
        // without end.
        ++minContact->m_toiCount;
        m_toiQueue.AddPending(minContact);

        if (!minContact->IsEnabled() || !minContact->IsTouching()) {
            // With the enabled flag off, FindImpact turns the contact away, so the same impact is
            // not found again on the next turn.
            minContact->m_flags &= ~(p2Contact::e_enabledFlag | p2Contact::e_toiFlag);
            m_contactManager.m_graph.Refresh(minContact);
            bA->m_sweep = backup1;
            bB->m_sweep = backup2;
            bA->SynchronizeTransform();
            bB->SynchronizeTransform();
            continue;
        }

        // Bodies woken here bring contacts that took no part in the pass while both sides slept.
        p2Body* woken[kMaxTOIBodies];
        int32_t wokenCount = 0;
        auto wake = [&](p2Body* body) {
            if (!body->IsAwake())
                woken[wokenCount++] = body;
            body->SetAwake(true);
        };
        wake(bA);
        wake(bB);
        island.Clear();
        island.Add(bA);
        island.Add(bB);
        island.Add(minContact);
        bA->m_flags |= p2Body::e_islandFlag;
        bB->m_flags |= p2Body::e_islandFlag;
        minContact->m_flags |= p2Contact::e_islandFlag;

        p2Body* bodies[2] = {bA, bB};
        for (int32_t i = 0; i < 2; ++i) {
            p2Body* body = bodies[i];
            // Only dynamic bodies gather neighbours, so a static or kinematic body does not draw
            // in everything it touches.
            if (body->m_type != p2_dynamicBody)
                continue;
            for (p2ContactLink* ce = body->m_contactList; ce; ce = ce->next) {
                if (island.m_bodyCount == island.m_bodyCapacity)
                    break;
                if (island.m_contactCount == island.m_contactCapacity)
                    break;
                p2Contact* contact = ce->contact;
                if (contact->m_flags & p2Contact::e_islandFlag)
                    continue;
                p2Body* other = ce->other;
                // Two ordinary dynamic bodies are not handled in this pass, as in FindImpact.
                if (other->m_type == p2_dynamicBody && !body->IsBullet() && !other->IsBullet())
                    continue;
                if (contact->IsSensor())
                    continue;

                p2Sweep backup = other->m_sweep;
                // A body already in the island stands at the impact time, so only a newcomer is
                // advanced. For a body in the island the backup equals its present sweep, and
                // restoring it below changes nothing.
                if ((other->m_flags & p2Body::e_islandFlag) == 0)
                    other->Advance(minAlpha);
                m_contactManager.Update(contact);
                if (!contact->IsEnabled() || !contact->IsTouching()) {
                    other->m_sweep = backup;
                    other->SynchronizeTransform();
                    continue;
                }
                contact->m_flags |= p2Contact::e_islandFlag;
                island.Add(contact);
                if (other->m_flags & p2Body::e_islandFlag)
                    continue;
                other->m_flags |= p2Body::e_islandFlag;
                if (other->m_type != p2_staticBody)
                    wake(other);
                island.Add(other);
            }
        }

        p2StepInfo subStep;
        // Only the time after the impact is solved: an impact at 0.75 of a 0.02 step leaves a dt
        // of 0.005 and an inverseDt of 200.
        subStep.dt = (1.0f - minAlpha) * step.dt;
        subStep.inverseDt = 1.0f / subStep.dt;
        subStep.dtRatio = 1.0f;
        subStep.positionIterations = kTOIPositionIterations;
        subStep.velocityIterations = step.velocityIterations;
        subStep.warmStarting = false;
        island.SolveTOI(subStep, bA->m_islandIndex, bB->m_islandIndex);

        for (int32_t i = 0; i < island.m_bodyCount; ++i) {
            p2Body* body = island.m_bodies[i];
            body->m_flags &= ~p2Body::e_islandFlag;
            if (body->m_type != p2_dynamicBody)
                continue;
            body->SynchronizeFixtures();
            for (p2ContactLink* ce = body->m_contactList; ce; ce = ce->next) {
                // These bodies have moved, so the times of all their contacts are stale: the flag
                // is cleared, the old entry leaves the queue and the contact waits for a new time.
                ce->contact->m_flags &= ~(p2Contact::e_toiFlag | p2Contact::e_islandFlag);
                m_toiQueue.Remove(ce->contact);
                m_toiQueue.AddPending(ce->contact);
            }
        }
        for (int32_t i = 0; i < wokenCount; ++i)
            MarkContactsPending(woken[i]);
        // Noted before the search, so that the contacts it adds can be told from the older ones.
        p2Contact* knownHead = m_contactManager.m_contactList;
        m_contactManager.FindNewContacts();
        MarkNewContactsPending(knownHead);
    }
    // Nothing stays queued or marked: a contact may be destroyed before the next pass.
    m_toiQueue.Clear();
}

void p2World::Step(float dt, int32_t velocityIterations, int32_t positionIterations) {
    // Fixtures added since the last step get their contacts before the world is locked and Collide
    // runs.
    if (m_flags & e_newFixture) {
        m_contactManager.FindNewContacts();
        m_flags &= ~e_newFixture;
    }
    m_flags |= e_locked;

    p2StepInfo step;
    step.dt = dt;
    step.velocityIterations = velocityIterations;
    step.positionIterations = positionIterations;
    step.inverseDt = dt > 0.0f ? 1.0f / dt : 0.0f;
    // The ratio of this step to the last: after a step of 0.02, one of 0.01 gives 50 * 0.01 = 0.5.
    // On the very first step it is 0.
    step.dtRatio = m_previousInverseDt * dt;
    step.warmStarting = true;

    m_contactManager.Collide();
    // With a dt of 0 contacts are still updated, but nothing is moved.
    if (step.dt > 0.0f)
        Solve(step);

    // Sensors see this step's positions.
    if (m_contactManager.m_sensorContactCount > 0) {
        for (p2Contact* c = m_contactManager.m_contactList; c; c = c->m_next) {
            if (c->IsEnabled() && c->IsSensor())
                m_contactManager.Update(c);
        }
    }

    if (step.dt > 0.0f)
        SolveTOI(step);
    // A step of 0 keeps the older value, so the next real step still gets a usable ratio.
    if (step.dt > 0.0f)
        m_previousInverseDt = step.inverseDt;

    // Cleared last, so forces set between steps act for one step only; a step of 0 clears them
    // too.
    if (m_flags & e_clearForces) {
        for (p2Body* body = m_bodyList; body; body = body->m_next) {
            body->m_force.SetZero();
            body->m_torque = 0.0f;
        }
    }
    m_flags &= ~e_locked;
}

void p2World::QueryAABB(p2QueryCallback* callback, const p2AABB& box) const {
    ORVEX_FILE_ID::WorldQueryWrapper wrapper = {&m_contactManager.m_broadPhase, callback};
    m_contactManager.m_broadPhase.Query(&wrapper, box);
}

void p2World::RayCast(p2RayCastCallback* callback, const p2Vec2& point1, const p2Vec2& point2) const {
    ORVEX_FILE_ID::WorldRayCastWrapper wrapper = {&m_contactManager.m_broadPhase, callback};
    p2RayCastInput input;
    // Limits the ray to the segment between the two points.
    input.maxFraction = 1.0f;
    input.p1 = point1;
    input.p2 = point2;
    m_contactManager.m_broadPhase.RayCast(&wrapper, input);
}
