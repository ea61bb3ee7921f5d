// Holds back the particle systems of its object for one frame: they start emitting one frame
// after the object starts instead of in its first frame.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class DeferredParticleStart final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DeferredParticleStart);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::ParticleSystem>>> particleSystems;

private:
    void Start();
    Enumerator StartLate();
};

}  // namespace Game
