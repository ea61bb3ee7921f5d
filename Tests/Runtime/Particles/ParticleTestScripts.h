// The particle tests' script assembly: a behaviour that records the particle collision messages
// its game object receives as "<game object>:OnParticleCollision".
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexTest {

inline constexpr const char* kParticleScriptsImage = "ParticleTestScripts";
std::vector<std::string>& ParticleMessages();

}  // namespace OrvexTest

namespace ParticleTestScripts {

class CollisionRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionRecorder);
public:
    void OnParticleCollision();
};

}  // namespace ParticleTestScripts
