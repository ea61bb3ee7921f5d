/*
 * Ties a cloned shape to a body and keeps one broad-phase proxy for each child of that shape.
 * Create allocates the proxy array but leaves m_proxyCount at zero; CreateProxies fills it and
 * registers the boxes, and Synchronize moves them. DestroyProxies must come before Destroy, which
 * releases memory without telling the broad phase.
 */
#include "Runtime/Physics2D/Library/p2Fixture.h"

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2BroadPhase.h"
#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Contact.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/Library/p2World.h"

p2Fixture::p2Fixture() {
    m_density = 0.0f;
    m_next = nullptr;
    m_body = nullptr;
    m_shape = nullptr;
    m_friction = 0.0f;
    m_restitution = 0.0f;
    m_proxies = nullptr;
    m_proxyCount = 0;
    m_filter.categoryBits = 0x0001;
    m_filter.maskBits = 0xFFFF;
    m_filter.groupIndex = 0;
    m_isSensor = false;
    m_userData = nullptr;
}

void p2Fixture::Create(p2BlockAllocator* allocator, p2Body* body, const p2FixtureDef* def) {
    m_userData = def->userData;
    m_friction = def->friction;
    m_restitution = def->restitution;
    m_body = body;
    m_next = nullptr;
    m_filter = def->filter;
    m_isSensor = def->isSensor;
    // The clone's memory comes from this allocator, so Destroy must be given the same one.
    m_shape = def->shape->Clone(allocator);

    int32_t childCount = m_shape->GetChildCount();
    m_proxies = (p2FixtureProxy*)allocator->Allocate((int)((int64_t)childCount * (int64_t)sizeof(p2FixtureProxy)));
    // Entries stay marked as unregistered until CreateProxies gives them real ids.
    for (int32_t i = 0; i < childCount; ++i) {
        m_proxies[i].fixture = nullptr;
        m_proxies[i].proxyId = p2NullNode;
    }
    m_proxyCount = 0;
    m_density = def->density;
}

void p2Fixture::Destroy(p2BlockAllocator* allocator) {
    // The array was sized by the shape's child count, so it is freed while the shape still exists.
    // m_proxyCount wouldn't do, as DestroyProxies has reset it to zero.
    int32_t childCount = m_shape->GetChildCount();
    allocator->Free(m_proxies, (int)((int64_t)childCount * (int64_t)sizeof(p2FixtureProxy)));
    m_proxies = nullptr;

    // The allocator is told the size of each block it takes back, hence a case for each concrete
    // type. A new shape type needs its own case here.
    switch (m_shape->GetType()) {
        case p2Shape::e_circle: {
            p2CircleShape* s = static_cast<p2CircleShape*>(m_shape);
            s->~p2CircleShape();
            allocator->Free(s, sizeof(p2CircleShape));
            break;
        }
        case p2Shape::e_edge: {
            p2EdgeShape* s = static_cast<p2EdgeShape*>(m_shape);
            s->~p2EdgeShape();
            allocator->Free(s, sizeof(p2EdgeShape));
            break;
        }
        case p2Shape::e_polygon: {
            p2PolygonShape* s = static_cast<p2PolygonShape*>(m_shape);
            s->~p2PolygonShape();
            allocator->Free(s, sizeof(p2PolygonShape));
            break;
        }
        case p2Shape::e_chain: {
            p2ChainShape* s = static_cast<p2ChainShape*>(m_shape);
            s->~p2ChainShape();
            allocator->Free(s, sizeof(p2ChainShape));
            break;
        }
        default:
            break;
    }
    m_shape = nullptr;
}

void p2Fixture::CreateProxies(p2BroadPhase* broadPhase, const p2Transform& xf) {
    m_proxyCount = m_shape->GetChildCount();
    for (int32_t i = 0; i < m_proxyCount; ++i) {
        p2FixtureProxy* proxy = m_proxies + i;
        m_shape->ComputeAABB(&proxy->box, xf, i);
        // The broad phase receives the address of this entry, so m_proxies mustn't be moved while
        // its proxies are registered.
        proxy->proxyId = broadPhase->CreateProxy(proxy->box, proxy);
        proxy->fixture = this;
        proxy->childIndex = i;
    }
}

void p2Fixture::DestroyProxies(p2BroadPhase* broadPhase) {
    for (int32_t i = 0; i < m_proxyCount; ++i) {
        p2FixtureProxy* proxy = m_proxies + i;
        broadPhase->DestroyProxy(proxy->proxyId);
        proxy->proxyId = p2NullNode;
    }
    m_proxyCount = 0;
}

void p2Fixture::Synchronize(p2BroadPhase* broadPhase, const p2Transform& transform1,
                            const p2Transform& transform2) {
    for (int32_t i = 0; i < m_proxyCount; ++i) {
        p2FixtureProxy* proxy = m_proxies + i;
        p2AABB box1, box2;
        m_shape->ComputeAABB(&box1, transform1, proxy->childIndex);
        m_shape->ComputeAABB(&box2, transform2, proxy->childIndex);
        // The box covers the shape at both transforms, so pairs met on the way aren't lost: a box
        // from 0 to 1 that moves by 3 becomes one from 0 to 4.
        proxy->box.Combine(box1, box2);
        p2Vec2 displacement = transform2.p - transform1.p;
        broadPhase->MoveProxy(proxy->proxyId, proxy->box, displacement);
    }
}

void p2Fixture::Refilter() {
    if (m_body == nullptr)
        return;
    // The body's list also holds contacts of its other fixtures, so only those that involve this
    // one are flagged.
    for (p2ContactLink* edge = m_body->GetContactList(); edge; edge = edge->next) {
        p2Contact* contact = edge->contact;
        if (contact->GetFixtureA() == this || contact->GetFixtureB() == this)
            contact->FlagForFiltering();
    }
    // Flagging reaches only contacts that already exist. The proxies are touched as well, since a
    // changed filter may allow pairs that have no contact yet.
    p2BroadPhase* broadPhase = &m_body->GetWorld()->m_contactManager.m_broadPhase;
    for (int32_t i = 0; i < m_proxyCount; ++i)
        broadPhase->TouchProxy(m_proxies[i].proxyId);
}

bool p2Fixture::TestPoint(const p2Vec2& p) const {
    // Unlike Refilter, this needs a body, because the body's transform places the shape in the
    // world.
    return m_shape->TestPoint(m_body->GetTransform(), p);
}
