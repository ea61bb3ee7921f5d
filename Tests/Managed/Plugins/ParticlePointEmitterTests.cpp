// The point emitter: one new particle per point at each tick, each within 0.3 of its point in x
// and y and always 0.3 behind it in z; with no points a tick only warns.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/ParticlePointEmitter.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::ParticlePointEmitter;

// Puts one ParticlePointEmitter and the particle system it feeds into a behaviour scene; the tests
// call EmitAtPoints themselves, so a tick happens exactly when a test asks for one.
class PointEmitter : public testing::Test {
protected:
    // Binding scene to the result of emplace works because m_Scene is declared before scene;
    // swapping the two members would emplace into an optional that is not yet constructed.
    PointEmitter() : scene(m_Scene.emplace()) {
        GameObject& holder = *CreateGameObject("Sparks", "Transform", "ParticleSystem", nullptr);
        native = static_cast<ParticleSystem*>(holder.QueryComponentExactClassID(kClassParticleSystem));
        system = ScriptRef<OrvexEngine::ParticleSystem>::FromObject(ObjectToScriptingObject(native));
        // Stopped and emptied, so that the counts read later come from the emitter alone and start
        // at 0.
        system->Stop();
        system->Clear();
        emitter = static_cast<ParticlePointEmitter*>(scene.Add(scene.Make("Emitter"), ParticlePointEmitter::StaticClass()).GetInstance());
        emitter->targetSystem = system;
    }
    ScriptRef<OrvexEngine::Transform> Point(float x, float y, float z) {
        GameObject& point = *CreateGameObject("Point", "Transform", nullptr);
        point.GetTransformPtr()->SetPosition(Vector3f(x, y, z));
        return ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(point.GetTransformPtr()));
    }

    ~PointEmitter() override {
        // The scene ends before the sweep, and naming that order here keeps it independent of how
        // the members are declared.
        m_Scene.reset();
        made.Sweep();
    }

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
    ParticleSystem* native = nullptr;
    ScriptRef<OrvexEngine::ParticleSystem> system;
    ParticlePointEmitter* emitter = nullptr;
};

TEST_F(PointEmitter, EachTickAddsOneParticlePerPointWithinTheSpreadAndAlwaysBehindInDepth) {
    const Vector3f points[] = {{1, 2, 3}, {-4, 0, 10}};
    for (const Vector3f& p : points) emitter->points->Add(Point(p.x, p.y, p.z));
    for (int tick = 0; tick < 5; ++tick) {
        emitter->EmitAtPoints();
        const ParticleBuffer& particles = native->GetParticles();
        ASSERT_GE(particles.GetParticleCount(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            // The newest two particles sit at the end of the buffer in point order: with 6
            // particles after the third tick, indices 4 and 5 belong to points 0 and 1.
            const Vector3f& at = particles.position[particles.GetParticleCount() - 2 + i];
            EXPECT_LE(std::abs(at.x - points[i].x), 0.3f + 1e-5f);
            EXPECT_LE(std::abs(at.y - points[i].y), 0.3f + 1e-5f);
            // Depth has no spread: the points at z 3 and 10 give 2.7 and 9.7, while x = 1 may land
            // between 0.7 and 1.3.
            EXPECT_NEAR(at.z, points[i].z - 0.3f, 1e-5f);
        }
    }
}

TEST_F(PointEmitter, WithNoPointsATickOnlyWarns) {
    OrvexTest::LogCapture log;
    emitter->EmitAtPoints();
    EXPECT_EQ(native->GetParticleCount(), 0);
    // One log entry, and no particle.
    ASSERT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
