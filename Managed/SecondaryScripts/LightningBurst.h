// Replays a burst of flickering lightning bolts, a flash, flying debris and a particle puff each
// time it is enabled; two timed calls stop the puff and switch the object off again.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; class LineRenderer; class ParticleEmitter; }

namespace SecondaryGame {

class LightningBurst final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightningBurst);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> debris;
    ScriptRef<OrvexEngine::ParticleEmitter> puff;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::LineRenderer>>> bolts;
    ScriptRef<OrvexEngine::GameObject> flash;
    float secondDelay;

    void ctor();
    virtual void Main() {}
    virtual void startBurst();
    // Every bolt points somewhere in the upper hemisphere, anew each frame.
    virtual void flicker();
    virtual void stopPuff();
    virtual void deactivate();

private:
    void OnEnable() { startBurst(); }
    void Update() { flicker(); }
};

}  // namespace SecondaryGame
