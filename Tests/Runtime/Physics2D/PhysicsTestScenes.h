#pragma once
// Small scene builders shared by the 2-D physics tests and benchmark.
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/Library/p2World.h"

namespace PhysicsTestScenes {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

p2BodyDef BodyDef(p2BodyType type, const p2Vec2& position, float angle = 0.0f);
p2FixtureDef FixtureDef(const p2Shape* shape, float density = 1.0f, float friction = 0.6f);
p2PolygonShape Box(float halfWidth, float halfHeight, const p2Vec2& center = p2Vec2(0.0f, 0.0f));

p2Body* AddBox(p2World& world, p2BodyType type, const p2Vec2& position, float halfWidth, float halfHeight,
               float angle = 0.0f);
p2Body* AddCircle(p2World& world, p2BodyType type, const p2Vec2& position, float radius);
// A static box whose top lies at y = 0.
p2Body* AddGround(p2World& world, float halfWidth = 40.0f);
// Rows of unit boxes, bottom row `rows` wide, resting on the ground, up to maxBoxes boxes (the
// top rows are left off); returns the number of boxes.
int AddPyramid(p2World& world, int rows, int maxBoxes = 1 << 30);
// Boxes and circles in turn, stacked `columns` wide between two walls on a ground (at an even width
// each column holds one shape); a pile widened with its body count at about 7 columns for every 250
// bodies, an odd count so that the shapes alternate along each row as at 250, keeps the same height.
void AddPile(p2World& world, int bodies, int columns);
int WidenedPileColumns(int bodies);
// Sleeping is off so that every step solves the whole resting scene.
void KeepAwake(p2World& world);

void RunSteps(p2World& world, int steps, float dt = kStep);
// Deepest overlap among all touching contacts (positive means penetration).
float DeepestPenetration(p2World& world);
bool AllDynamicAsleep(const p2World& world);

} // namespace PhysicsTestScenes
