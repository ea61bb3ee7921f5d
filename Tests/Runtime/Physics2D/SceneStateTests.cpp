#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

using namespace PhysicsTestScenes;

namespace { namespace ORVEX_FILE_ID {

// FNV-1a over the bits of every body's position, angle and velocities, in body list order.
uint64_t HashBodyStates(const p2World& world) {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const p2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
        mix(b->GetLinearVelocity().x);
        mix(b->GetLinearVelocity().y);
        mix(b->GetAngularVelocity());
    }
    return hash;
}

// Fast bullets fired into a pile from both sides: impacts between moving bodies, many a step.
void BuildBulletsIntoPile(p2World& world) {
    AddPile(world, 250, WidenedPileColumns(250));
    for (int i = 0; i < 24; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        p2Body* bullet = AddCircle(world, p2_dynamicBody, p2Vec2(side * 4.5f, 1.0f + 1.3f * (float)(i / 2)), 0.1f);
        bullet->m_flags |= p2Body::e_bulletFlag;
        bullet->SetLinearVelocity(p2Vec2(-side * 300.0f, 20.0f * (float)(i % 5) - 40.0f));
    }
}

struct RecordedScene {
    const char* name;
    void (*build)(p2World&);
    int steps;
    uint64_t hash;
};

// The step benchmark's scenes, a scene of many impacts, and the states they reached when the step's results were recorded:
// a change to the solver that moves any body by one bit shows here.
const RecordedScene kRecordedScenes[] = {
    {"pile of 1,000", [](p2World& w) { AddPile(w, 1000, 28); }, 320, 0x9e9b5bfce2cfca5dull},
    {"pyramid of 200", [](p2World& w) { AddGround(w); AddPyramid(w, 20, 200); }, 320, 0x44b7bfaffb7e70f8ull},
    {"widened pile of 250", [](p2World& w) { AddPile(w, 250, WidenedPileColumns(250)); }, 320, 0xebbb3bf76955e9e3ull},
    {"widened pile of 4,000", [](p2World& w) { AddPile(w, 4000, WidenedPileColumns(4000)); }, 120, 0xe156be1b7786e256ull},
    {"pile of 4,000 in one-shape columns", [](p2World& w) { AddPile(w, 4000, 112); }, 120, 0xb1a4ebc3348444caull},
    {"bullets into a pile", BuildBulletsIntoPile, 120, 0x1020de46d2d9454dull},
};

TEST(Physics2DSceneStates, BenchmarkScenesReachTheRecordedStatesToTheBit) {
    for (const RecordedScene& scene : kRecordedScenes) {
        p2World world(p2Vec2(0.0f, -10.0f));
        scene.build(world);
        KeepAwake(world);
        RunSteps(world, scene.steps);
        const uint64_t hash = HashBodyStates(world);
        EXPECT_EQ(hash, scene.hash) << scene.name << ": 0x" << std::hex << hash;
    }
}

}} // namespace
