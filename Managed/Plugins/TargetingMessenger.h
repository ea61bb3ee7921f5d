// Turns the events of the targeting components on its object into engine messages, so plain
// game scripts can react without subscribing. Each event has its own switch.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/Target.h"

namespace Plugins {

namespace TargetKit { class HitEffectList; class TargetList; }

class TargetingMessenger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TargetingMessenger);
public:
    ScriptRef<OrvexEngine::GameObject> messageTarget;   // empty: the messenger's own object
    bool useBroadcast;
    int32_t debugLevel;
    bool fireControllerStart;
    bool fireControllerUpdate;
    bool fireControllerTargetUpdate;
    bool fireControllerIdle;
    bool fireControllerFire;
    bool fireControllerStop;
    bool detonatorListenStart;
    bool detonatorListenUpdate;
    bool detonatorDetonate;
    bool targetableHit;
    bool targetableDetected;
    bool targetableNotDetected;

    void Start();

    void RelayFireControllerStart();
    void RelayFireControllerUpdate();
    void RelayFireControllerTargetUpdate(const ScriptRef<TargetKit::TargetList>& targets);
    void RelayFireControllerIdle();
    void RelayFireControllerFire(const ScriptRef<TargetKit::TargetList>& targets);
    void RelayFireControllerStop();
    void RelayDetonatorListenStart();
    void RelayDetonatorListenUpdate();
    void RelayDetonatorDetonate(const ScriptRef<TargetKit::TargetList>& targets);
    void RelayTargetableHit(const ScriptRef<TargetKit::HitEffectList>& effects, TargetKit::Target target);
    void RelayTargetableDetected(const ScriptRef<TargetTracker>& tracker);
    void RelayTargetableNotDetected(const ScriptRef<TargetTracker>& tracker);

private:
    // Nothing is required to receive the message.
    void Send(bool enabled, const char* message, const ScriptRef<ScriptObject>& argument);
};

}  // namespace Plugins
