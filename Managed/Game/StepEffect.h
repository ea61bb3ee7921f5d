// The show-hide kind wired to a delivery step: the step's start plays the effect (the
// shown object, two clips and two particle systems) and follows the step while it lasts; its
// stop and its end play the closing clips and stop the particles.
#pragma once
#include "Managed/Game/ShowHideBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Animation; class ParticleSystem; class Transform; }

namespace Game {

class DeliveryStep;

class StepEffect final : public ShowHideBehaviour {
    ORVEX_SCRIPT_CLASS(StepEffect);
public:
    ScriptRef<OrvexEngine::Animation> firstAnimation;
    ScriptRef<OrvexEngine::Animation> secondAnimation;
    ScriptRef<OrvexEngine::ParticleSystem> firstParticles;
    ScriptRef<OrvexEngine::ParticleSystem> secondParticles;
    ScriptRef<OrvexEngine::Transform> stepTransform;

    // Hides the shown object directly, without a line.
    void HideLogged() override;
    void Wire(const ScriptRef<DeliveryStep>& step);
    void StartEffects();
    void StopEffects();
    Enumerator FollowStep();

private:
    void PlayClips(ScriptString* clip);
};

}  // namespace Game
