/*
 * Checks the queue that hands out contacts by time of impact, first by itself and then through
 * whole world steps. The contacts are real ones, taken from a small pile and overwritten with
 * chosen times and list places, so the expected order is known. A contact carries its own queue
 * state (heap index, pending flag, place in the list), which is why the last test can look for
 * leftovers on the contacts after each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2TOIQueue.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

using namespace PhysicsTestScenes;

namespace { namespace ORVEX_FILE_ID {

// The contacts of a small resting pile, for the queue to order (the step has left the queue empty).
std::vector<p2Contact*> PileContacts(p2World& world) {
    AddPile(world, 40, 8);
    RunSteps(world, 2);
    // The pointers are borrowed: the world owns the contacts, so the vector is good while that
    // world lives and takes no further step.
    std::vector<p2Contact*> contacts;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext())
        contacts.push_back(c);
    return contacts;
}

// The order the queue has to keep: earlier impact first, then the smaller list place. With
// distinct places no two contacts compare equal, so sorting has one possible result.
bool Before(const p2Contact* a, const p2Contact* b) {
    return a->m_toi < b->m_toi || (a->m_toi == b->m_toi && a->m_toiOrder < b->m_toiOrder);
}

TEST(P2TOIQueue, GivesTheEarliestImpactFirstAndTiesToTheContactNearerTheListHead) {
    p2World world(p2Vec2(0.0f, -10.0f));
    std::vector<p2Contact*> contacts = PileContacts(world);
    // Enough contacts for many ties, and for the four places removed below to be different ones.
    ASSERT_GE(contacts.size(), 20u);
    p2TOIQueue queue;
    const int count = int(contacts.size());
    for (int i = 0; i < count; ++i) {
        contacts[i]->m_toi = 0.25f * float(i % 3);  // many equal times
        // Places fall as i rises, so ties must come out against the order of pushing. With 20
        // contacts, numbers 0 and 3 share time 0 but have places 20 and 17, so number 3 is due
        // first.
        contacts[i]->m_toiOrder = count - i;
        queue.Push(contacts[i]);
    }
    // Taken out from the middle, the first and the last of the heap's places.
    std::vector<p2Contact*> removed = {contacts[count / 2], contacts[0], contacts[count - 1], contacts[count / 3]};
    for (p2Contact* c : removed) {
        queue.Remove(c);
        // An index of -1 marks a contact as not queued, which is what lets a second removal be
        // ignored.
        EXPECT_EQ(c->m_toiQueueIndex, -1);
    }
    queue.Remove(contacts[0]);  // not queued any more: nothing happens

    std::vector<p2Contact*> expected;
    for (p2Contact* c : contacts)
        if (std::find(removed.begin(), removed.end(), c) == removed.end())
            expected.push_back(c);
    std::sort(expected.begin(), expected.end(), Before);
    std::vector<p2Contact*> taken;
    // Earliest just looks, and gives null once the queue is empty. Without the removal the loop
    // would never end.
    while (p2Contact* earliest = queue.Earliest()) {
        taken.push_back(earliest);
        queue.Remove(earliest);
    }
    EXPECT_EQ(taken, expected);
}

TEST(P2TOIQueue, PendingContactsComeOnceEachInListOrder) {
    p2World world(p2Vec2(0.0f, -10.0f));
    std::vector<p2Contact*> contacts = PileContacts(world);
    p2TOIQueue queue;
    const int count = int(contacts.size());
    for (int i = 0; i < count; ++i) {
        // Gives the places 0, -1, 2, -3, 4 and so on: all different, so the sorted order is
        // unique.
        contacts[i]->m_toiOrder = i % 2 == 0 ? i : -i;  // out of order, negative places too
        queue.AddPending(contacts[i]);
        // The second call must change nothing, as the pending flag is already set.
        queue.AddPending(contacts[i]);
    }
    int taken = 0;
    // The array belongs to the queue, so it is read before TakePending is called again.
    p2Contact* const* pending = queue.TakePending(&taken);
    ASSERT_EQ(taken, count);
    for (int i = 0; i < taken; ++i) {
        // The flag is cleared on taking, so the contact can be added again later.
        EXPECT_EQ(pending[i]->m_flags & p2Contact::e_toiPendingFlag, 0u);
        if (i > 0) {
            // Strictly rising places rule out duplicates as well as a wrong order.
            EXPECT_LT(pending[i - 1]->m_toiOrder, pending[i]->m_toiOrder);
        }
    }
    queue.TakePending(&taken);
    EXPECT_EQ(taken, 0);
}

// Bullets fired through a small pile: impacts many a step, contacts made and destroyed by them.
TEST(P2TOIQueue, StepsLeaveNoContactMarkedAndListPlacesRisingAlongTheList) {
    p2World world(p2Vec2(0.0f, -10.0f));
    AddPile(world, 40, 8);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Bullets start alternately left and right, from height 1 to 7.5, and fly towards the pile
        // at 300, which is 5 units a step.
        p2Body* bullet = AddCircle(world, p2_dynamicBody, p2Vec2(side * 4.5f, 1.0f + 1.3f * (float)i), 0.1f);
        bullet->m_flags |= p2Body::e_bulletFlag;
        bullet->SetLinearVelocity(p2Vec2(-side * 300.0f, -20.0f));
    }
    RunSteps(world, 1);
    const int64_t firstHeadOrder = world.GetContactList()->m_toiOrder;
    for (int step = 0; step < 60; ++step) {
        RunSteps(world, 1);
        const p2Contact* previous = nullptr;
        for (const p2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            // These marks belong to the work inside a step. One left behind would make a later
            // step treat the contact as already handled or queued.
            EXPECT_EQ(c->m_flags & (p2Contact::e_toiFlag | p2Contact::e_toiPendingFlag | p2Contact::e_islandFlag), 0u);
            EXPECT_EQ(c->m_toiCount, 0);
            EXPECT_EQ(c->m_toiQueueIndex, -1);
            if (previous != nullptr) {
                // New contacts enter at the head with a smaller place than the old head, so the
                // list stays sorted without renumbering.
                EXPECT_LT(previous->m_toiOrder, c->m_toiOrder);
            }
            previous = c;
        }
    }
    EXPECT_LT(world.GetContactList()->m_toiOrder, firstHeadOrder);  // contacts were made meanwhile
}

}} // namespace
