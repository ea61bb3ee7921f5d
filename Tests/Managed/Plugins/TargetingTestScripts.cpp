/*
 * Turns each event or message that reaches a Recorder into one string in a list shared by the
 * whole process, so that a test can compare what happened and in which order. Most handlers only
 * write to that list, and some also keep their arguments for closer checks. Veto and the SwitchOff
 * family act back on the sender in the middle of its event. Nothing here empties the list, so
 * entries stay until a caller clears them.
 */
#include "Tests/Managed/Plugins/TargetingTestScripts.h"

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/HitMessage.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The colon is written even when the detail is empty, so Stopped gives "stop:" and a hit on Box
// gives "hit:Box".
void Record(const std::string& what, const std::string& detail) { OrvexTest::TargetingEvents().push_back(what + ":" + detail); }

std::string Count(const ScriptRef<Plugins::TargetKit::TargetList>& targets) { return std::to_string(targets->get_Count()); }

}}  // namespace ::ORVEX_FILE_ID

std::vector<std::string>& OrvexTest::TargetingEvents() {
    // Built on the first call, so it is ready whatever the order of static initialisation; the
    // reference lets callers clear it.
    static std::vector<std::string> events;
    return events;
}

namespace TargetingTestScripts {

using Plugins::TargetKit::HitEffectList;
using Plugins::TargetKit::Target;
using Plugins::TargetKit::TargetList;
using namespace ORVEX_FILE_ID;

// Needs a target with a game object, since its name becomes the detail.
void Recorder::Hit(const ScriptRef<HitEffectList>& effects, Target target) {
    lastEffects = effects;
    lastTarget = target;
    Record("hit", target.gameObject->get_name()->ToUtf8());
}
void Recorder::Detected(const ScriptRef<Plugins::TargetTracker>& tracker) { Record("detected", tracker->get_name()->ToUtf8()); }
void Recorder::Lost(const ScriptRef<Plugins::TargetTracker>& tracker) { Record("lost", tracker->get_name()->ToUtf8()); }
void Recorder::Fired(const ScriptRef<TargetList>& targets) {
    // Keeps a new list, not the caller's, so that a later Clear such as Veto's does not empty what
    // the test looks at.
    lastTargets = New<TargetList>(targets);
    Record("fire", Count(targets));
}
void Recorder::TargetUpdate(const ScriptRef<TargetList>& targets) { Record("targetUpdate", Count(targets)); }
void Recorder::Detonated(const ScriptRef<TargetList>& targets) {
    lastTargets = New<TargetList>(targets);
    Record("detonate", Count(targets));
}
// Clears the sender's own list through the shared reference and records nothing.
void Recorder::Veto(const ScriptRef<TargetList>& targets) { targets->Clear(); }
void Recorder::SwitchOff(const ScriptRef<TargetList>&) {
    if (!switchedOff) return;
    Record("switchOff", "");
    ScriptRef<OrvexEngine::Behaviour> behaviour = switchedOff;
    // Forgotten before the switching, since that can raise an event that leads back here; the
    // nested call then returns at the first check. The local reference still names the behaviour
    // for the two calls below.
    if (switchBackOn) switchedOff = nullptr;
    behaviour->set_enabled(false);
    if (switchBackOn) behaviour->set_enabled(true);
}
// Null is fine here because SwitchOff never reads its argument.
void Recorder::SwitchOffOnHit(const ScriptRef<HitEffectList>&, Target) { SwitchOff(nullptr); }
void Recorder::SwitchOffOnProgress(float) { SwitchOff(nullptr); }
void Recorder::SwitchOffNow() { SwitchOff(nullptr); }
void Recorder::Stopped() { Record("stop", ""); }
void Recorder::Updated() { Record("update", ""); }

void Recorder::OnFireControllerFire(const ScriptRef<TargetList>& targets) { Record("message", "OnFireControllerFire " + Count(targets)); }
void Recorder::OnFireControllerIdle() { Record("message", "OnFireControllerIdle"); }
void Recorder::OnTargetableHit(const ScriptRef<ScriptObject>& message) {
    // The message arrives boxed, so its fields are read in place inside the box; two effects give
    // "message:OnTargetableHit 2".
    const auto* hit = static_cast<const Plugins::HitMessage*>(UnboxAddress(message.Object(), Orvex::Script::ClassOfType<Plugins::HitMessage>()));
    Record("message", "OnTargetableHit " + std::to_string(hit->hitEffects->get_Count()));
}
void Recorder::OnTargetableDetected(const ScriptRef<Plugins::TargetTracker>& tracker) {
    Record("message", "OnTargetableDetected " + tracker->get_name()->ToUtf8());
}

}  // namespace TargetingTestScripts

ORVEX_REGISTER(TargetingTestScripts::Recorder, "TargetingTestScripts", "", "Recorder") {
    // The names in braces follow the order of each method's parameters.
    c.field(ORVEX_FIELD(Public, lastEffects)).field(ORVEX_FIELD(Public, lastTarget)).field(ORVEX_FIELD(Public, lastTargets))
     .field(ORVEX_FIELD(Public, switchedOff)).field(ORVEX_FIELD(Public, switchBackOn))
     .method(ORVEX_METHOD(Public, Hit), {"effects", "target"}).method(ORVEX_METHOD(Public, Detected), {"tracker"})
     .method(ORVEX_METHOD(Public, Lost), {"tracker"}).method(ORVEX_METHOD(Public, Fired), {"targets"})
     .method(ORVEX_METHOD(Public, TargetUpdate), {"targets"}).method(ORVEX_METHOD(Public, Detonated), {"targets"})
     .method(ORVEX_METHOD(Public, Veto), {"targets"}).method(ORVEX_METHOD(Public, SwitchOff), {"targets"})
     .method(ORVEX_METHOD(Public, SwitchOffOnHit), {"effects", "target"}).method(ORVEX_METHOD(Public, SwitchOffOnProgress), {"progress"})
     .method(ORVEX_METHOD(Public, SwitchOffNow))
     .method(ORVEX_METHOD(Public, Stopped)).method(ORVEX_METHOD(Public, Updated))
     .method(ORVEX_METHOD(Public, OnFireControllerFire), {"targets"}).method(ORVEX_METHOD(Public, OnFireControllerIdle))
     .method(ORVEX_METHOD(Public, OnTargetableHit), {"message"}).method(ORVEX_METHOD(Public, OnTargetableDetected), {"tracker"});
}
