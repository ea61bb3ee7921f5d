// Releases a finished particle effect: every half second it asks its particle system whether it
// is still alive, and once it is not, deactivates or destroys the object. Least form of the
// service bindings' behaviour, for the game's pooled effects.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

// Seconds between the checks for living particles.
inline constexpr float kParticleCheckInterval = 0.5f;

class ParticleAutoRelease : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ParticleAutoRelease);
public:
    bool OnlyDeactivate;

    virtual Enumerator WaitForParticles();
    virtual void OnEnable();
};

}  // namespace Game
