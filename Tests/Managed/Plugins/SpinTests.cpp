// The spin behaviours turn their transforms by their speed times the frame time; the orbit spin
// only while the shared switch is on.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/ConstantSpin.h"
#include "Managed/Plugins/LocalSpin.h"
#include "Managed/Plugins/OrbitSpin.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

class Spins : public testing::Test {
protected:
    Spins() : scene(m_Scene.emplace()) {}
    // Putting the static switch back here, not at the end of the test, restores it even when a
    // test stops early.
    ~Spins() override {
        Plugins::OrbitSpin::s_Spinning = true;
        m_Scene.reset();
        made.Sweep();
    }
    ScriptRef<OrvexEngine::Transform> Spinner(ScriptClass* klass) {
        auto* behaviour = static_cast<OrvexEngine::MonoBehaviour*>(scene.Add(scene.Make("Spinner"), klass).GetInstance());
        return behaviour->get_transform();
    }
    // Thirty frames make half a second. The result is a plain difference of Euler angles, so a
    // turn that crosses 0 is off by 360: a spinner at 0 that turns by -30 gives 330.
    float TurnAfterHalfASecond(const ScriptRef<OrvexEngine::Transform>& spinner) {
        const float before = spinner->get_eulerAngles().y;
        for (int frame = 0; frame < 30; ++frame) scene.RunFrame();
        return spinner->get_eulerAngles().y - before;
    }

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
};

TEST_F(Spins, EachSpinTurnsByItsSpeedTimesTheFrameTimeAndTheOrbitOnlyWhileTheSwitchIsOn) {
    ScriptRef<OrvexEngine::Transform> constant = Spinner(Plugins::ConstantSpin::StaticClass());
    ScriptRef<OrvexEngine::Transform> orbit = Spinner(Plugins::OrbitSpin::StaticClass());
    // Lets the scripts start, so that the thirty frames measured next are all full steps.
    scene.RunFrame();
    const float constantBefore = constant->get_eulerAngles().y;
    // 30 degrees a second for the orbit and 40 for the constant spin, both over the same frames.
    // The tolerances are a little more than one frame's turn.
    EXPECT_NEAR(TurnAfterHalfASecond(orbit), 15.0f, 0.6f);
    EXPECT_NEAR(constant->get_eulerAngles().y - constantBefore, 20.0f, 0.8f);
    ScriptRef<OrvexEngine::Transform> local = Spinner(Plugins::LocalSpin::StaticClass());
    // -60 degrees a second makes -30 in half a second, read as 330.
    local->get_gameObject()->GetComponent<Plugins::LocalSpin>()->angularVelocity = OrvexEngine::Vector3(0, -60, 0);
    EXPECT_NEAR(TurnAfterHalfASecond(local), 360.0f - 30.0f, 1.2f);
    Plugins::OrbitSpin::s_Spinning = false;
    EXPECT_NEAR(TurnAfterHalfASecond(orbit), 0.0f, 1e-3f);
}

}}  // namespace ::ORVEX_FILE_ID
