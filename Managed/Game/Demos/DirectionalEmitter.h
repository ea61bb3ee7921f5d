// Emits a burst of particles along one of four reference directions, chosen by the message sent.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class ParticleEmitter; class Transform; }

namespace Game {

class DirectionalEmitter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DirectionalEmitter);
public:
    ScriptRef<OrvexEngine::ParticleEmitter> emitter;
    ScriptRef<OrvexEngine::Transform> directionA;
    ScriptRef<OrvexEngine::Transform> directionB;
    ScriptRef<OrvexEngine::Transform> directionC;
    ScriptRef<OrvexEngine::Transform> directionD;

    void Emit();
    void EmitA() { EmitAlong(directionA); }
    void EmitB() { EmitAlong(directionB); }
    void EmitC() { EmitAlong(directionC); }
    void EmitD() { EmitAlong(directionD); }

private:
    // The emitter takes the reference's world rotation first.
    void EmitAlong(const ScriptRef<OrvexEngine::Transform>& direction);
};

}  // namespace Game
