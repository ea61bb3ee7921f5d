/*
 * Builds small physics worlds straight on the library, without engine objects, then steps and
 * measures them. The definition helpers feed the body builders, which in turn make the ground,
 * pyramid and pile. The world passed in holds the bodies, so the returned pointers are valid only
 * while it keeps them.
 */
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Contact.h"

namespace PhysicsTestScenes {

p2BodyDef BodyDef(p2BodyType type, const p2Vec2& position, float angle) {
    p2BodyDef def = {};
    def.type = type;
    def.position = position;
    def.angle = angle;
    def.allowSleep = true;
    def.awake = true;
    def.active = true;
    def.gravityScale = 1.0f;
    return def;
}

// Only the shape's address is stored, so the shape must outlive the CreateFixture call. Category 1
// lies within the mask 0xFFFF, so fixtures made here pass each other's filter.
p2FixtureDef FixtureDef(const p2Shape* shape, float density, float friction) {
    p2FixtureDef def = {};
    def.shape = shape;
    def.friction = friction;
    def.density = density;
    def.filter.categoryBits = 1;
    def.filter.maskBits = 0xFFFF;
    return def;
}

p2PolygonShape Box(float halfWidth, float halfHeight, const p2Vec2& center) {
    // Corners run counter-clockwise from the lower left. The sizes are half extents: 0.5 by 0.5
    // gives a unit box.
    p2Vec2 corners[4] = {center + p2Vec2(-halfWidth, -halfHeight), center + p2Vec2(halfWidth, -halfHeight),
                         center + p2Vec2(halfWidth, halfHeight), center + p2Vec2(-halfWidth, halfHeight)};
    p2PolygonShape box;
    box.SetFromPoints(corners, 4);
    return box;
}

p2Body* AddBox(p2World& world, p2BodyType type, const p2Vec2& position, float halfWidth, float halfHeight,
               float angle) {
    p2BodyDef bodyDef = BodyDef(type, position, angle);
    p2Body* body = world.CreateBody(&bodyDef);
    p2PolygonShape box = Box(halfWidth, halfHeight);
    p2FixtureDef fixtureDef = FixtureDef(&box);
    body->CreateFixture(&fixtureDef);
    return body;
}

p2Body* AddCircle(p2World& world, p2BodyType type, const p2Vec2& position, float radius) {
    p2BodyDef bodyDef = BodyDef(type, position);
    p2Body* body = world.CreateBody(&bodyDef);
    p2CircleShape circle;
    circle.m_radius = radius;
    p2FixtureDef fixtureDef = FixtureDef(&circle);
    body->CreateFixture(&fixtureDef);
    return body;
}

p2Body* AddGround(p2World& world, float halfWidth) {
    return AddBox(world, p2_staticBody, p2Vec2(0.0f, -1.0f), halfWidth, 1.0f);
}

// Adds no ground itself. Three rows give centres at x = -1, 0, 1 with y = 0.5, then -0.5, 0.5 with
// y = 1.5, then 0 with y = 2.5. With maxBoxes at 4, the second row gets just its left box.
int AddPyramid(p2World& world, int rows, int maxBoxes) {
    const float half = 0.5f;
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        int width = rows - row;
        float y = half + row * 2.0f * half;
        float x0 = -(width - 1) * half;
        for (int i = 0; i < width && count < maxBoxes; ++i) {
            AddBox(world, p2_dynamicBody, p2Vec2(x0 + i * 2.0f * half, y), half, half);
            ++count;
        }
    }
    return count;
}

void AddPile(p2World& world, int bodies, int columns) {
    const float half = 0.5f * (float)columns;
    AddGround(world, half + 6.0f);
    AddBox(world, p2_staticBody, p2Vec2(-half - 1.5f, 20.0f), 0.5f, 20.0f);
    AddBox(world, p2_staticBody, p2Vec2(half + 1.5f, 20.0f), 0.5f, 20.0f);
    for (int i = 0; i < bodies; ++i) {
        float x = -half + (float)(i % columns) + 0.1f * (float)((i / columns) % 3);
        float y = 0.6f + 0.9f * (float)(i / columns);
        if (i % 2 == 0)
            AddBox(world, p2_dynamicBody, p2Vec2(x, y), 0.4f, 0.4f);
        else
            AddCircle(world, p2_dynamicBody, p2Vec2(x, y), 0.4f);
    }
}

int WidenedPileColumns(int bodies) {
    // Setting the lowest bit makes the result odd and at least 1: 250 bodies give 7, 500 give 14
    // and then 15, and 10 give 0 and then 1.
    return (bodies * 7 / 250) | 1;
}

// Affects only bodies already in the world, so call it after building the scene. Clearing the flag
// does not wake a body that is already asleep.
void KeepAwake(p2World& world) {
    for (p2Body* b = world.GetBodyList(); b; b = b->GetNext())
        b->m_flags &= ~p2Body::e_autoSleepFlag;
}

void RunSteps(p2World& world, int steps, float dt) {
    for (int i = 0; i < steps; ++i)
        world.Step(dt, kVelocityIterations, kPositionIterations);
}

float DeepestPenetration(p2World& world) {
    // Separations are negative where shapes overlap, hence the sign change. Starting from zero
    // means gaps and an empty contact list give 0: separations of -0.02 and 0.01 give 0.02.
    float deepest = 0.0f;
    for (p2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching())
            continue;
        p2WorldManifold wm;
        c->GetWorldManifold(&wm);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            deepest = p2MaxT(deepest, -wm.separations[i]);
    }
    return deepest;
}

// Static and kinematic bodies are ignored, so a world without dynamic bodies also gives true.
bool AllDynamicAsleep(const p2World& world) {
    for (p2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == p2_dynamicBody && b->IsAwake())
            return false;
    }
    return true;
}

} // namespace PhysicsTestScenes
