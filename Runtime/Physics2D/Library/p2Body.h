/*
 * Keeps the motion state of one rigid body in two forms: a transform for the body's origin and a
 * sweep for its centre of mass. Code that changes the sweep has to call SynchronizeTransform
 * afterwards, because GetPosition and the point conversions read the transform while GetAngle and
 * GetWorldCenter read the sweep. The inline velocity setters also go through SetAwake, which a
 * direct write to the public fields bypasses. Fixtures, contacts and joints are reached from the
 * body through the head pointers of their lists.
 */
#pragma once
// A rigid body: pose, sweep, velocities and mass, with its fixtures, contacts and joints.
#include "Runtime/Physics2D/Library/p2Math.h"
#include "Runtime/Physics2D/Library/p2Prefetch.h"

class p2Fixture;
class p2World;
struct p2ContactLink;
struct p2FixtureDef;
struct p2JointLink;

enum p2BodyType : int32_t { p2_staticBody = 0, p2_kinematicBody = 1, p2_dynamicBody = 2 };

struct p2BodyDef {
    int32_t type;
    p2Vec2 position;
    float angle;
    p2Vec2 linearVelocity;
    float angularVelocity;
    float linearDamping;
    float angularDamping;
    bool allowSleep;
    bool awake;
    bool fixedRotation;
    bool bullet;
    bool active;
    void* userData;
    float gravityScale;
};

class p2Body {
public:
    // Each flag has its own bit, so they combine in the 16-bit m_flags and are tested with a mask.
    enum Flags : uint16_t {
        e_islandFlag = 0x0001,
        e_awakeFlag = 0x0002,
        e_autoSleepFlag = 0x0004,
        e_bulletFlag = 0x0008,
        e_fixedRotationFlag = 0x0010,
        e_activeFlag = 0x0020,
    };

    p2Body(const p2BodyDef* def, p2World* world);

    p2Fixture* CreateFixture(const p2FixtureDef* def);
    void DestroyFixture(p2Fixture* fixture);
    void SetType(p2BodyType type);
    void SetTransform(const p2Vec2& position, float angle);
    void SetFixedRotation(bool flag);
    void ResetMassData();
    void SetAwake(bool flag);
    bool ShouldCollide(const p2Body* other) const;

    void SynchronizeFixtures();
    // The sweep follows the centre of mass, so the origin is that centre minus the rotated local
    // centre. With localCenter (1, 0), a quarter turn and c at (5, 5), the origin is (5, 5) - (0,
    // 1) = (5, 4). The rotation must be set first, since the position is computed from it.
    void SynchronizeTransform() {
        m_xf.q.Set(m_sweep.a);
        m_xf.p = m_sweep.c - p2Mul(m_xf.q, m_sweep.localCenter);
    }
    // Leaves the body at the start pose of the advanced sweep: c0 and a0 overwrite c and a, so
    // both ends of the sweep agree, and the transform is then rebuilt from them.
    void Advance(float alpha) {
        m_sweep.Advance(alpha);
        m_sweep.c = m_sweep.c0;
        m_sweep.a = m_sweep.a0;
        SynchronizeTransform();
    }

    // Fetches what a contact update reads of the body, which lies first: type, flags and transform.
    __attribute__((always_inline)) void PrefetchPose() const { PrefetchLines(this, &m_xf + 1); }

    p2BodyType GetType() const { return (p2BodyType)m_type; }
    const p2Transform& GetTransform() const { return m_xf; }
    const p2Vec2& GetPosition() const { return m_xf.p; }
    float GetAngle() const { return m_sweep.a; }
    const p2Vec2& GetWorldCenter() const { return m_sweep.c; }
    const p2Vec2& GetLocalCenter() const { return m_sweep.localCenter; }
    const p2Vec2& GetLinearVelocity() const { return m_linearVelocity; }
    float GetAngularVelocity() const { return m_angularVelocity; }
    // A static body ignores the call and keeps its stored velocity. For the others a zero velocity
    // is stored without waking the body.
    void SetLinearVelocity(const p2Vec2& v) {
        if (m_type == p2_staticBody)
            return;
        if (p2Dot(v, v) > 0.0f)
            SetAwake(true);
        m_linearVelocity = v;
    }
    void SetAngularVelocity(float w) {
        if (m_type == p2_staticBody)
            return;
        if (w * w > 0.0f)
            SetAwake(true);
        m_angularVelocity = w;
    }
    float GetMass() const { return m_mass; }
    bool IsAwake() const { return (m_flags & e_awakeFlag) != 0; }
    bool IsActive() const { return (m_flags & e_activeFlag) != 0; }
    bool IsBullet() const { return (m_flags & e_bulletFlag) != 0; }
    p2Vec2 GetWorldPoint(const p2Vec2& localPoint) const { return p2Mul(m_xf, localPoint); }
    p2Vec2 GetLocalPoint(const p2Vec2& worldPoint) const { return p2MulT(m_xf, worldPoint); }
    p2Fixture* GetFixtureList() const { return m_fixtureList; }
    p2JointLink* GetJointList() const { return m_jointList; }
    p2ContactLink* GetContactList() const { return m_contactList; }
    p2Body* GetNext() const { return m_next; }
    p2World* GetWorld() const { return m_world; }
    void* GetUserData() const { return m_userData; }

    // What the island search and the contact walks read of every body come first, together.
    int32_t m_type;
    uint16_t m_flags;
    int32_t m_islandIndex;
    // Its place in the contact graph of the island search.
    int32_t m_graphIndex;
    p2ContactLink* m_contactList;
    p2JointLink* m_jointList;
    // The walks of the body list read the link with the flags.
    p2Body* m_next;
    // PrefetchPose fetches from the start of the object to the end of this field, so what a
    // contact update reads has to stay at or above it.
    p2Transform m_xf;
    p2Sweep m_sweep;
    p2Vec2 m_linearVelocity;
    float m_angularVelocity;
    p2Vec2 m_force;
    float m_torque;
    p2World* m_world;
    p2Body* m_prev;
    p2Fixture* m_fixtureList;
    int32_t m_fixtureCount;
    float m_mass, m_invMass;
    float m_I, m_invI;
    float m_linearDamping;
    float m_angularDamping;
    float m_gravityScale;
    float m_sleepTime;
    void* m_userData;
};
