/*
 * Compares the contact pairs and trigger overlaps found now with those remembered from the
 * previous update, and appends the differences and continuations to the caller's lists. Both
 * updates key a pair by its two serials, smaller first, so the same pair is recognised whichever
 * side is met first. The remembered entries hold raw pointers, so the forget methods have to run
 * while the actor or shape is still alive. ForgetActor queues the end reports it causes, and the
 * next contact update delivers them.
 */
#include "Platform/PhysicsKit/ContactTracker.h"

#include <algorithm>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Static actors that never moved do not meet each other, not even through triggers.
bool CanMeet(const Actor& a, const Actor& b) {
    // Being non-dynamic is not enough to be still: once such an actor has moved, it can meet other
    // non-dynamic ones.
    bool aStill = !a.IsDynamic() && !a.MovedSinceCreation();
    bool bStill = !b.IsDynamic() && !b.MovedSinceCreation();
    return !(aStill && bStill);
}

bool Awake(const Actor& actor) { return actor.IsDynamic() && !actor.IsSleeping(); }

}}  // namespace ::ORVEX_FILE_ID

void ContactTracker::UpdateContacts(float dt, std::vector<PendingContact>& out) {
    using namespace ORVEX_FILE_ID;
    SceneWorld& world = m_Scene.GetWorld();
    float touchDistance = m_Scene.GetSdk().GetParameter(kParamSkinWidth);
    // A zero dt gives zero forces instead of a division by zero. With dt 0.02, an impulse of 2
    // becomes a force of 100.
    float inverseDt = dt > 0.0f ? 1.0f / dt : 0.0f;
    // These bypass the report lambda below: their events were already filtered in ForgetActor, and
    // the lambda would dereference the released side, which is null.
    for (PendingContact& departed : m_Departed) out.push_back(std::move(departed));
    m_Departed.clear();
    std::map<Key, PendingContact> touching;
    int count = world.dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        Actor* a = ActorOf(manifold->getBody0());
        Actor* b = ActorOf(manifold->getBody1());
        if (!a || !b || a == b) continue;
        // For bodies with serials 7 and 3, swap is true, the key is (3, 7) and actor 3 comes
        // first. Everything with a side or a direction must then be turned round as well.
        bool swap = b->serial < a->serial;
        Key key = swap ? Key(b->serial, a->serial) : Key(a->serial, b->serial);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // The distance is positive across a gap, so near misses within the skin width still
            // count as touching. The test comes before the map access, so a manifold with only
            // distant points creates no record and its pair can end.
            if (point.getDistance() > touchDistance) continue;
            // Several manifolds of the same two actors add their forces and points to one record.
            PendingContact& record = touching[key];
            record.pair.actors[0] = swap ? b : a;
            record.pair.actors[1] = swap ? a : b;
            // The library's normal points from body 1 to body 0.
            btVector3 normal = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            btVector3 normalForce = normal * (point.getAppliedImpulse() * inverseDt);
            btVector3 friction = (point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                                  point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2) * inverseDt;
            if (swap) friction = -friction;
            record.pair.sumNormalForce = record.pair.sumNormalForce + FromBt(normalForce);
            record.pair.sumFrictionForce = record.pair.sumFrictionForce + FromBt(friction);
            ContactPoint contact;
            // Each index belongs to its own body, so shapes are looked up in manifold order and
            // only then swapped.
            Shape* shapeA = ContactShape(*a, point.m_index0);
            Shape* shapeB = ContactShape(*b, point.m_index1);
            contact.shapes[0] = swap ? shapeB : shapeA;
            contact.shapes[1] = swap ? shapeA : shapeB;
            contact.position = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = FromBt(normal);
            contact.separation = point.getDistance();
            record.points.push_back(contact);
        }
    }
    auto report = [&](PendingContact&& record, uint32_t events) {
        // Needs both actors non-null. A pair whose groups ask for none of the events is dropped
        // here, yet its touch is still remembered.
        events &= m_Scene.GetActorGroupPairFlags(record.pair.actors[0]->GetGroup(), record.pair.actors[1]->GetGroup());
        if (!events) return;
        record.events = events;
        out.push_back(std::move(record));
    };
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();) {
        if (touching.count(it->first)) {
            ++it;
            continue;
        }
        PendingContact ended;
        ended.pair.actors[0] = it->second.actors[0];
        ended.pair.actors[1] = it->second.actors[1];
        report(std::move(ended), kContactEndTouch);
        it = m_Contacts.erase(it);
    }
    for (auto& [key, record] : touching) {
        // Must be read before the next line inserts the key, or no pair would ever count as
        // started.
        bool started = m_Contacts.count(key) == 0;
        m_Contacts[key] = ContactState{{record.pair.actors[0], record.pair.actors[1]}};
        // A pair at rest (nothing in it awake) keeps touching without reports.
        if (!started && !Awake(*record.pair.actors[0]) && !Awake(*record.pair.actors[1])) continue;
        report(std::move(record), started ? (kContactStartTouch | kContactTouch) : kContactTouch);
    }
}

void ContactTracker::UpdateTriggers(std::vector<PendingTrigger>& out) {
    using namespace ORVEX_FILE_ID;
    SceneWorld& world = m_Scene.GetWorld();
    std::map<Key, TriggerPair> current;
    std::vector<Actor*> candidates;
    for (const std::unique_ptr<Actor>& owner : m_Scene.GetActors()) {
        for (uint32_t s = 0; s < owner->GetShapeCount(); ++s) {
            Shape* trigger = owner->GetShape(s);
            if (!trigger->IsTrigger()) continue;
            btTransform triggerPose = ShapeWorldTransform(*trigger);
            btVector3 lo, hi;
            // The box only gathers candidates cheaply; the geometry test further down decides.
            trigger->GetGeometry()->getAabb(triggerPose, lo, hi);
            candidates.clear();
            CollectActorsInBox(world, lo, hi, candidates);
            for (Actor* actor : candidates) {
                if (actor == owner.get() || !CanMeet(*owner, *actor)) continue;
                for (uint32_t o = 0; o < actor->GetShapeCount(); ++o) {
                    Shape* other = actor->GetShape(o);
                    // Two triggers reach the same key from either side, and the one visited first
                    // is stored as the trigger.
                    Key key = trigger->serial < other->serial ? Key(trigger->serial, other->serial) : Key(other->serial, trigger->serial);
                    if (current.count(key)) continue;  // two triggers: reported once
                    if (!m_Scene.GetGroupCollisionFlag(trigger->GetGroup(), other->GetGroup())) continue;
                    if (!GeometriesOverlap(world, trigger->GetGeometry(), triggerPose, other->GetGeometry(), ShapeWorldTransform(*other)))
                        continue;
                    current[key] = TriggerPair{trigger, other};
                }
            }
        }
    }
    auto report = [&](const TriggerPair& pair, TriggerStatus status) {
        // Status values double as bits in the trigger's flags, so a shape receives only the
        // statuses it asks for.
        if (pair.trigger->GetFlags() & (uint32_t)status) out.push_back(PendingTrigger{pair.trigger, pair.other, status});
    };
    for (const auto& [key, pair] : m_Triggers)
        if (!current.count(key)) report(pair, kTriggerLeave);
    for (const auto& [key, pair] : current) {
        auto previous = m_Triggers.find(key);
        report(previous == m_Triggers.end() ? pair : previous->second, previous == m_Triggers.end() ? kTriggerEnter : kTriggerStay);
    }
    // Replaced last, because both loops above still read the previous overlaps.
    m_Triggers = std::move(current);
}

void ContactTracker::ForgetShape(const Shape& shape) {
    // A remaining entry would make the next update read the flags of a released shape.
    for (auto it = m_Triggers.begin(); it != m_Triggers.end();)
        it = (it->second.trigger == &shape || it->second.other == &shape) ? m_Triggers.erase(it) : std::next(it);
}

void ContactTracker::ForgetActor(const Actor& actor) {
    for (uint32_t i = 0; i < actor.GetShapeCount(); ++i) ForgetShape(*actor.GetShape(i));
    // A queued report may name this actor as its survivor. If A and B touch and A goes first, the
    // entry holds null and B; releasing B then clears both sides.
    for (PendingContact& departed : m_Departed)
        for (Actor*& end : departed.pair.actors)
            if (end == &actor) end = nullptr;
    // Nobody is left to tell.
    m_Departed.erase(std::remove_if(m_Departed.begin(), m_Departed.end(),
                                    [](const PendingContact& c) { return !c.pair.actors[0] && !c.pair.actors[1]; }),
                     m_Departed.end());
    for (auto it = m_Contacts.begin(); it != m_Contacts.end();) {
        Actor* const* ends = it->second.actors;
        if (ends[0] != &actor && ends[1] != &actor) {
            ++it;
            continue;
        }
        PendingContact ended;
        // The groups are read now, while both actors exist, since one side of the queued report is
        // null.
        ended.events = kContactEndTouch & m_Scene.GetActorGroupPairFlags(ends[0]->GetGroup(), ends[1]->GetGroup());
        for (int i = 0; i < 2; ++i) ended.pair.actors[i] = ends[i] == &actor ? nullptr : ends[i];
        if (ended.events) m_Departed.push_back(std::move(ended));
        // Erasing the pair keeps the next contact update from ending it a second time through a
        // stale pointer.
        it = m_Contacts.erase(it);
    }
}

}  // namespace PhysicsKit
