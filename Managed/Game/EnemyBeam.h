// A beam an enemy projects where it stands: it plays its opening animation, stays put, survives the
// ground, and vanishes after its duration.
#pragma once
#include "Managed/Game/EnemyProjectile.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {
class AnimationState;
class Component;
}

namespace Game {

class EnemyBeam : public EnemyProjectile {
    ORVEX_SCRIPT_CLASS(EnemyBeam);
public:
    ScriptRef<ScriptString> LoopSoundKey;
    ScriptRef<OrvexEngine::Component> Payload;
    ScriptRef<ScriptString> FirstAnimName;
    ScriptRef<ScriptString> SecondAnimName;
    ScriptRef<OrvexEngine::AnimationState> FirstState;
    ScriptRef<OrvexEngine::AnimationState> SecondState;
    bool Armed;
    bool AnimsReady;
    float BeamDuration;

    void ctor();
    void Disarm() override;
    bool IsSpecial() override;
    void MoveStep() override;
    void Launch(float angle) override;
    virtual void Vanish();
    virtual void StopLoop();
    void Activate(float angle, OrvexEngine::Quaternion localRotation, const ScriptRef<ScriptString>& loopKey);
    bool IsArmed();

protected:
    void ShowPayload(bool shown);
};

}  // namespace Game
