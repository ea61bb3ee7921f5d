#include "Runtime/Physics2D/Library/p2ContactManager.h"

#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2Prefetch.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

p2ContactFilter g_defaultFilter;
p2ContactListener g_defaultListener;

void UnlinkNode(p2ContactLink* node, p2ContactLink** head) {
    if (node->prev)
        node->prev->next = node->next;
    if (node->next)
        node->next->prev = node->prev;
    if (node == *head)
        *head = node->next;
}

void PushNode(p2ContactLink* node, p2ContactLink** head) {
    node->prev = nullptr;
    node->next = *head;
    if (*head != nullptr)
        (*head)->prev = node;
    *head = node;
}

// Whether the contact is the one of the two fixture children, in either order.
bool Joins(const p2Contact* c, const p2Fixture* fixtureA, int32_t indexA, const p2Fixture* fixtureB, int32_t indexB) {
    const p2Fixture* fA = c->GetFixtureA();
    const p2Fixture* fB = c->GetFixtureB();
    const int32_t iA = c->GetChildIndexA();
    const int32_t iB = c->GetChildIndexB();
    return (fA == fixtureA && fB == fixtureB && iA == indexA && iB == indexB) ||
           (fA == fixtureB && fB == fixtureA && iA == indexB && iB == indexA);
}

// What the walk reads of a contact before evaluating it, besides the contact itself and the shapes.
__attribute__((always_inline)) inline void PrefetchReach(const p2Contact* c, const p2BroadPhase& broadPhase) {
    c->PrefetchUpdateReach();
    p2PrefetchObject(&broadPhase.GetFatAABB(c->m_proxyIdA));
    p2PrefetchObject(&broadPhase.GetFatAABB(c->m_proxyIdB));
}

}} // namespace

p2ContactManager::p2ContactManager() {
    m_contactList = nullptr;
    m_contactCount = 0;
    m_sensorContactCount = 0;
    m_headOrder = 0;
    m_addedSinceWalk = 0;
    m_contactFilter = &ORVEX_FILE_ID::g_defaultFilter;
    m_contactListener = &ORVEX_FILE_ID::g_defaultListener;
    m_allocator = nullptr;
}

void p2ContactManager::Destroy(p2Contact* c) {
    using namespace ORVEX_FILE_ID;
    p2Body* bodyA = c->GetFixtureA()->GetBody();
    p2Body* bodyB = c->GetFixtureB()->GetBody();
    if (m_contactListener && c->IsTouching())
        m_contactListener->EndContact(c);

    if (c->m_prev)
        c->m_prev->m_next = c->m_next;
    if (c->m_next)
        c->m_next->m_prev = c->m_prev;
    if (c == m_contactList)
        m_contactList = c->m_next;
    UnlinkNode(&c->m_nodeA, &bodyA->m_contactList);
    UnlinkNode(&c->m_nodeB, &bodyB->m_contactList);
    m_graph.RemoveContact(c);

    if (c->IsSensor())
        --m_sensorContactCount;
    p2Contact::Destroy(c, m_allocator);
    --m_contactCount;
}

void p2ContactManager::Collide() {
    using namespace ORVEX_FILE_ID;
    p2Contact* c = m_contactList;
    m_walkOrder.Begin(m_contactCount, m_addedSinceWalk);
    m_addedSinceWalk = 0;
    while (c) {
        m_walkOrder.Visit(c);
        // The walk order asked for the contacts themselves; two stages ahead of the update, each
        // waiting on the one before: the bodies, fixtures and boxes of the contact two ahead, the
        // shapes of the next one (through its fixtures). In a large world they lie far apart, and an
        // update takes about as long as fetching them; only the lines it reads are asked for, as so
        // many requests at once wait for each other.
        if (p2Contact* next = c->m_next) {
            next->PrefetchShapes();
            if (p2Contact* second = next->m_next)
                PrefetchReach(second, m_broadPhase);
        }
        p2Body* bodyA = c->GetBodyA();
        p2Body* bodyB = c->GetBodyB();

        if (c->m_flags & p2Contact::e_filterFlag) {
            if (!bodyB->ShouldCollide(bodyA) ||
                (m_contactFilter && !m_contactFilter->ShouldCollide(c->GetFixtureA(), c->GetFixtureB()))) {
                p2Contact* cNuke = c;
                c = cNuke->GetNext();
                Destroy(cNuke);
                m_walkOrder.Drop();
                continue;
            }
            c->m_flags &= ~p2Contact::e_filterFlag;
        }

        bool activeA = bodyA->IsAwake() && bodyA->m_type != p2_staticBody;
        bool activeB = bodyB->IsAwake() && bodyB->m_type != p2_staticBody;
        if (!activeA && !activeB) {
            c = c->GetNext();
            continue;
        }

        if (!m_broadPhase.TestOverlap(c->m_proxyIdA, c->m_proxyIdB)) {
            p2Contact* cNuke = c;
            c = cNuke->GetNext();
            Destroy(cNuke);
            m_walkOrder.Drop();
            continue;
        }
        Update(c);
        c = c->GetNext();
    }
}

void p2ContactManager::Update(p2Contact* c) {
    // Most updates change neither flag, and the graph's record is then left unread.
    constexpr uint32_t joinFlags = p2Contact::e_enabledFlag | p2Contact::e_touchingFlag;
    const uint32_t before = c->m_flags & joinFlags;
    c->Update(m_contactListener);
    if ((c->m_flags & joinFlags) != before)
        m_graph.Refresh(c);
}

p2ContactListener* p2ContactManager::ImpulseListener() const {
    return m_contactListener == &ORVEX_FILE_ID::g_defaultListener ? nullptr : m_contactListener;
}

void p2ContactManager::FindNewContacts() {
    m_broadPhase.UpdatePairs(this);
}

void p2ContactManager::AddPair(void* proxyUserDataA, void* proxyUserDataB) {
    using namespace ORVEX_FILE_ID;
    p2FixtureProxy* proxyA = (p2FixtureProxy*)proxyUserDataA;
    p2FixtureProxy* proxyB = (p2FixtureProxy*)proxyUserDataB;
    p2Fixture* fixtureA = proxyA->fixture;
    p2Fixture* fixtureB = proxyB->fixture;
    int32_t indexA = proxyA->childIndex;
    int32_t indexB = proxyB->childIndex;
    p2Body* bodyA = fixtureA->GetBody();
    p2Body* bodyB = fixtureB->GetBody();
    if (bodyA == bodyB)
        return;

    // The contacts of body B with body A, found from the graph's listing where it has one: it names the
    // other body of each without reaching the contacts.
    if (const p2ContactGraph::BodyLinks* listed = m_graph.ListedLinks(bodyB->m_graphIndex)) {
        for (int32_t i = 0; i < listed->count; ++i) {
            if (listed->links[i].other == bodyA->m_graphIndex &&
                Joins(m_graph.GetContact(listed->links[i].contact), fixtureA, indexA, fixtureB, indexB))
                return;
        }
    } else {
        for (p2ContactLink* edge = bodyB->GetContactList(); edge; edge = edge->next) {
            if (edge->other == bodyA && Joins(edge->contact, fixtureA, indexA, fixtureB, indexB))
                return;
        }
    }

    if (!bodyB->ShouldCollide(bodyA))
        return;
    if (m_contactFilter && !m_contactFilter->ShouldCollide(fixtureA, fixtureB))
        return;

    p2Contact* c = p2Contact::Create(fixtureA, indexA, fixtureB, indexB, m_allocator);
    if (c == nullptr)
        return;

    fixtureA = c->GetFixtureA();
    fixtureB = c->GetFixtureB();
    bodyA = fixtureA->GetBody();
    bodyB = fixtureB->GetBody();

    c->m_toiOrder = --m_headOrder;
    c->m_prev = nullptr;
    c->m_next = m_contactList;
    if (m_contactList != nullptr)
        m_contactList->m_prev = c;
    m_contactList = c;

    c->m_nodeA.contact = c;
    c->m_nodeA.other = bodyB;
    PushNode(&c->m_nodeA, &bodyA->m_contactList);
    c->m_nodeB.contact = c;
    c->m_nodeB.other = bodyA;
    PushNode(&c->m_nodeB, &bodyB->m_contactList);
    m_graph.AddContact(c);

    if (!fixtureA->IsSensor() && !fixtureB->IsSensor()) {
        bodyA->SetAwake(true);
        bodyB->SetAwake(true);
    }
    ++m_contactCount;
    ++m_addedSinceWalk;
    if (c->IsSensor())
        ++m_sensorContactCount;
}
