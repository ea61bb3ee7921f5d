// A target dummy that, while a tracker has it in range, checks every frame whether the tracker
// really holds it among its current targets, and looks detected only then.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/Target.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Collider; }
namespace Plugins { class TargetTracker; namespace TargetKit { class HitEffectList; } }

namespace Game {

class PollingTargetDummy final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PollingTargetDummy);
public:
    ScriptRef<OrvexEngine::Component> debrisPrefab;
    int32_t hitPoints;
    OrvexEngine::Color savedColor;
    bool destroyed;

    void ctor();
    void OnDetected(const ScriptRef<Plugins::TargetTracker>& tracker);
    void OnNotDetected(const ScriptRef<Plugins::TargetTracker>& tracker);
    void OnHit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target target,
               const ScriptRef<OrvexEngine::Collider>& collider);

private:
    void Start();
    void ResetLook();
    Enumerator WatchTracker(ScriptRef<Plugins::TargetTracker> tracker);
};

}  // namespace Game
