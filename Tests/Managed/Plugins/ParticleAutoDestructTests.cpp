// The particle auto-destruct behaviour: its object goes once its particles are gone, or is only
// deactivated when asked, and stays while particles live.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/Plugins/ParticleAutoDestruct.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::ParticleAutoDestruct;

class AutoDestruct : public testing::Test {
protected:
    // The game runs: objects go by Destroy at the end of the frame.
    AutoDestruct() : scene(m_Scene.emplace()) { SetIsWorldPlaying(true); }
    ~AutoDestruct() override {
        SetIsWorldPlaying(false);
        m_Scene.reset();
        made.Sweep();
    }

    // An effect with two live particles and the behaviour, set before it is enabled.
    ScriptRef<OrvexEngine::GameObject> Effect(bool onlyDeactivate) {
        GameObject& holder = *CreateGameObject("Effect", "Transform", "ParticleSystem", nullptr);
        auto system = ScriptRef<OrvexEngine::ParticleSystem>::FromObject(
            ObjectToScriptingObject(holder.QueryComponentExactClassID(kClassParticleSystem)));
        system->Stop();
        system->Clear();
        system->Emit(2);
        particles = system;
        auto& behaviour = scene.AddDisabled(holder, ParticleAutoDestruct::StaticClass());
        static_cast<ParticleAutoDestruct*>(behaviour.GetInstance())->OnlyDeactivate = onlyDeactivate;
        behaviour.SetEnabled(true);
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&holder));
    }
    void RunSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) scene.RunFrame();
    }

    ScriptRef<OrvexEngine::ParticleSystem> particles;

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
};

TEST_F(AutoDestruct, TheObjectIsDestroyedOnceItsParticlesAreGone) {
    ScriptRef<OrvexEngine::GameObject> effect = Effect(false);
    RunSeconds(1.5f);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(effect));
    particles->Clear();
    RunSeconds(1.0f);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(effect));
}

TEST_F(AutoDestruct, TheDeactivateOnlySwitchKeepsTheObjectAndDeactivatesIt) {
    ScriptRef<OrvexEngine::GameObject> effect = Effect(true);
    RunSeconds(1.5f);
    EXPECT_TRUE(effect->get_activeSelf());
    particles->Clear();
    RunSeconds(1.0f);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(effect));
    EXPECT_FALSE(effect->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
