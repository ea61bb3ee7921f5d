// The particle tests' script assembly: a behaviour that records the particle collision messages
// its game object receives as "<game object>:OnParticleCollision", then runs the test's action.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

class MonoBehaviour;

namespace OrvexTest {

inline constexpr const char* kParticleScriptsImage = "ParticleTestScripts";
std::vector<std::string>& ParticleMessages();
// Run by the recorder after it records a message, with the behaviour that received it.
std::function<void(::MonoBehaviour&)>& ParticleMessageAction();

}  // namespace OrvexTest

namespace ParticleTestScripts {

class CollisionRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionRecorder);
public:
    void OnParticleCollision();
};

}  // namespace ParticleTestScripts
