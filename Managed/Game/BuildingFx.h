// A building's pair of particle effects: the normal glow and the alert an enemy's claim sets off.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class BuildingFx final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BuildingFx);
public:
    ScriptRef<OrvexEngine::ParticleSystem> NormalEffect;
    ScriptRef<OrvexEngine::ParticleSystem> AlertEffect;

    void ShowNormal();
    void ShowAlert();
    void StopAlert();
    // The building has nothing left to guard: both effects go for good.
    void Shut();
};

}  // namespace Game
