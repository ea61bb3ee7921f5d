// A script of the targeting tests: handlers for the library's events and receivers for the
// messenger's messages, each recording "<what>:<detail>".
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/Target.h"

namespace Plugins { class TargetTracker; namespace TargetKit { class HitEffectList; class TargetList; } }

namespace OrvexTest {
std::vector<std::string>& TargetingEvents();
}

namespace TargetingTestScripts {

class Recorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Recorder);
public:
    ScriptRef<Plugins::TargetKit::HitEffectList> lastEffects;
    Plugins::TargetKit::Target lastTarget;
    ScriptRef<Plugins::TargetKit::TargetList> lastTargets;
    // What SwitchOff switches off; with switchBackOn, it switches it on again at once, and only
    // the first time (the loop that restarts would call it again).
    ScriptRef<OrvexEngine::Behaviour> switchedOff;
    bool switchBackOn;

    // "hit:<target>", "detected:<tracker>", "lost:<tracker>", "<event>:<count of targets>".
    void Hit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target target);
    void Detected(const ScriptRef<Plugins::TargetTracker>& tracker);
    void Lost(const ScriptRef<Plugins::TargetTracker>& tracker);
    void Fired(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    void TargetUpdate(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    void Detonated(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    // Empties the list it is given.
    void Veto(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    // "switchOff:", then switches off `switchedOff`.
    void SwitchOff(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    void SwitchOffOnHit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target target);
    void SwitchOffOnProgress(float progress);
    void SwitchOffNow();
    // "stop:".
    void Stopped();
    // "update:".
    void Updated();

    // Messages: "message:<name>".
    void OnFireControllerFire(const ScriptRef<Plugins::TargetKit::TargetList>& targets);
    void OnFireControllerIdle();
    void OnTargetableHit(const ScriptRef<ScriptObject>& message);
    void OnTargetableDetected(const ScriptRef<Plugins::TargetTracker>& tracker);
};

}  // namespace TargetingTestScripts
