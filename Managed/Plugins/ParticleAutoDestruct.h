// Destroys its game object (or only deactivates it) once the object's particle system and its
// children have no live particles left, checking every half second from when it is enabled.
// Projectiles derive from it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Plugins {

class ParticleAutoDestruct : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ParticleAutoDestruct);
public:
    bool OnlyDeactivate;

    virtual void OnEnable();
    virtual Enumerator CheckIfAlive();
};

}  // namespace Plugins
